#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"

class BallCtrl;
class GameController;
class Player;
namespace engine {
class Rigidbody;
class Label;
}  // namespace engine

// The real ball-throw scene, headless, with an in-memory store, stepped in frames of one physics
// step (0.02 s) so that each frame runs exactly one step of the simulation.
class ThrowGame {
 public:
  static constexpr float kStep = 0.02f;

  ThrowGame();
  // Loads "Game" and runs its first frame.
  void start();
  void frames(int count = 1);
  // A swipe as a finger makes it: down at `from`, moved over a few frames, up at `to` (the frame
  // of the release runs too).
  void swipe(glm::vec2 from, glm::vec2 to, int frames = 6);
  // Puts the ball at `at`, at rest; before the first release it floats there.
  void putBall(glm::vec3 at);
  // The middle of the hoop's rim.
  glm::vec3 rim() const;

  BallCtrl* ball() const;
  engine::Rigidbody* ballBody() const;
  GameController& game() const;
  Player& player() const;
  // The text of the label on the object of that name ("" when there is none).
  std::string label(std::string_view object) const;

  engine::Runtime runtime;
  engine::PreferenceStore& store;
  engine::AppServices& app;
};
