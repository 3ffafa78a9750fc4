#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"

class FlappyScript;
namespace engine {
class Rigidbody2D;
}

// The real flight scene, headless, with an in-memory store, stepped in frames of one physics
// step (0.02 s) so that each frame runs exactly one step. The flight's class-wide state starts
// afresh for each game.
class FlappyGame {
 public:
  static constexpr float kStep = 0.02f;

  // With `nullPhysics` the scene runs on the null 2D world: nothing falls or touches.
  explicit FlappyGame(bool nullPhysics = false);
  // Loads "Flappy" and runs its first frame.
  void start();
  void frames(int count = 1);
  // A pointer press at a canvas point this frame; it is lifted before the next frame.
  void press(glm::vec2 at = {540.0f, 1500.0f});
  // Runs frames until the bird is down (at most `limit`); false if it never was.
  bool flyUntilDead(int limit = 600);

  engine::Object& bird() const;
  engine::Rigidbody2D& body() const;
  FlappyScript& script() const;
  engine::Object* object(std::string_view name) const;
  // Where the restart button shows on the canvas.
  glm::vec2 restartOnScreen() const;
  // Plays of a clip ("flap", "point", "death") since this game began.
  int plays(const std::string& clip);

  engine::Runtime runtime;
  engine::PreferenceStore& store;
  engine::AppServices& app;
};
