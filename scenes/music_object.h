#pragma once

namespace engine {
class Runtime;
class Object;
}  // namespace engine

// The scene's background music: an object with the looping music source. Returns the object.
engine::Object& addSceneMusic(engine::Runtime& runtime, const char* name);
