#pragma once

namespace engine {
class Object;
class Runtime;
}  // namespace engine

// The sound registry with the game's effects, the tower's and the ball throw's; every scene that
// plays them adds one. Returns the object of the registry that will serve, active: the one kept
// from an earlier scene when there is one (the new one then removes itself on its first frame),
// else the new one.
engine::Object& addSoundRegistry(engine::Runtime& runtime);
