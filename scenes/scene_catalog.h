#pragma once

#include "platform/core/scene_list.h"

// Registers every scene of the game in build-index order; the first is where the game starts.
void registerScenes(engine::SceneList& scenes);
