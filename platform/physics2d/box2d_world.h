#pragma once

#include <memory>

namespace engine {

class Runtime;
class PhysicsWorld2D;

// The 2D world on Box2D 2.4 (only this folder's sources see Box2D).
std::unique_ptr<PhysicsWorld2D> makeBox2DWorld(Runtime& runtime);

}  // namespace engine
