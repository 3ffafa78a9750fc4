#pragma once

#include <memory>

namespace engine {

class PhysicsWorld2D;

// The 2D world in which nothing is simulated: bodies keep the velocities they are given, forces
// are dropped, nothing touches and no point finds a collider.
std::unique_ptr<PhysicsWorld2D> makeNullWorld2D();

}  // namespace engine
