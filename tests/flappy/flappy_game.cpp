/*
 * Drives the flight scene for the tests: the constructor prepares services, class-wide state,
 * random seed and physics, start() loads the scene, and frames() steps it. The lookups search the
 * runtime on each call, so they follow a scene reload, but they dereference what they find and
 * need start() first.
 */
#include "tests/flappy/flappy_game.h"

#include <memory>

#include "modes/flappy/flappy_script.h"
#include "modes/flappy/game_state_manager.h"
#include "modes/flappy/score_manager_script.h"
#include "platform/audio/play_tally.h"
#include "platform/physics2d/physics_world2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/camera.h"
#include "scenes/scene_catalog.h"

// The runtime is declared before both references, so it exists when they are set, and it owns what
// they refer to.
FlappyGame::FlappyGame(bool nullPhysics)
    : store(runtime.services().own(std::make_unique<engine::PreferenceStore>())),
      app(runtime.services().own(std::make_unique<engine::AppServices>())) {
  GameStateManager::GameState = GameState::Intro;
  ScoreManagerScript::Score = 0;
  runtime.random().seed(20240611);
  // Installed before start() loads the scene.
  if (nullPhysics) engine::PhysicsWorld2D::installNull(runtime);
  registerScenes(runtime.scenes());
}

void FlappyGame::start() {
  runtime.loadSceneNow("Flappy");
  frames();
}

void FlappyGame::frames(int count) {
  for (int i = 0; i < count; ++i) {
    runtime.runFrame(kStep);
    // Released after the frame has run, so a press is held for exactly one frame.
    if (runtime.input().pointerHeld()) runtime.input().releasePointer(runtime.input().pointerPosition());
  }
}

void FlappyGame::press(glm::vec2 at) { runtime.input().pressPointer(at); }

bool FlappyGame::flyUntilDead(int limit) {
  // The state is checked before each frame, so a bird already dead costs none.
  for (int i = 0; i < limit && GameStateManager::GameState != GameState::Dead; ++i) frames();
  return GameStateManager::GameState == GameState::Dead;
}

engine::Object& FlappyGame::bird() const { return script().object(); }

engine::Rigidbody2D& FlappyGame::body() const { return *bird().getComponent<engine::Rigidbody2D>(); }

FlappyScript& FlappyGame::script() const { return *runtime.findFirst<FlappyScript>(); }

engine::Object* FlappyGame::object(std::string_view name) const {
  engine::Object* found = nullptr;
  runtime.forEachObject([&](engine::Object& o) {
    // The walk can't stop early, so the guard keeps the first match.
    if (!found && o.name() == name) found = &o;
  });
  return found;
}

glm::vec2 FlappyGame::restartOnScreen() const {
  const glm::vec3 screen = engine::Camera::main()->worldToScreen(object("RestartButton")->position());
  return {screen.x, screen.y};
}

int FlappyGame::plays(const std::string& clip) {
  const auto& plays = engine::PlayTally::of(runtime).plays();
  const auto it = plays.find(clip);
  return it == plays.end() ? 0 : it->second;
}
