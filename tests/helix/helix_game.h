#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"

class GameManager3;
class HelixManager;
namespace engine {
class Rigidbody;
}

// The real game scene, headless, with an in-memory store: stepped in frames of one physics step
// (0.02 s) so that each frame runs exactly one step of the simulation.
class HelixGame {
 public:
  static constexpr float kStep = 0.02f;

  HelixGame();
  // Stores the level, loads "GameScene" and runs its first two frames: the tower is built in the
  // first and joins the simulation in the second.
  void start(std::int32_t level);
  void frames(int count = 1);

  engine::Object& ball() const;
  engine::Rigidbody& ballBody() const;
  HelixManager& builder() const;
  GameManager3& run() const;
  // The rings now on the tower, top to bottom.
  std::vector<engine::Object*> rings() const;
  // A segment of `ring` whose material has the name, or null.
  engine::Object* segment(const engine::Object& ring, std::string_view material) const;
  // Puts the ball above the middle of `segment`, `height` above its top, at rest.
  void dropOnto(const engine::Object& segment, float height = 0.5f);
  // Holds the ball where it is put: out of the simulation, a plain object.
  void holdBall();
  void putBall(float y);

  engine::Runtime runtime;
  engine::PreferenceStore& store;
  engine::AppServices& app;
};
