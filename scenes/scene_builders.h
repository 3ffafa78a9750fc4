/*
 * Declares the builders that scene_catalog.cpp registers, one for each scene.
 */
#pragma once

namespace engine {
class Runtime;
}

void buildMainScene(engine::Runtime& runtime);
void buildGameScene(engine::Runtime& runtime);
void buildThrowScene(engine::Runtime& runtime);
void buildFlappyScene(engine::Runtime& runtime);
