/*
 * Drives the ball-throw scene for the tests by queuing pointer input and stepping the runtime. The
 * constructor prepares services and scenes, start() loads the game, and the other helpers rely on
 * that scene. Objects are looked up anew on each call, so the helpers still work after a scene
 * reload.
 */
#include "tests/throw/throw_game.h"

#include <memory>
#include <string>

#include "modes/throw/ball_ctrl.h"
#include "modes/throw/game_controller.h"
#include "modes/throw/player.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ui/widgets.h"
#include "scenes/scene_catalog.h"

// The runtime owns both services and is declared before the references to them, so it is built
// first and outlives them.
ThrowGame::ThrowGame()
    : store(runtime.services().own(std::make_unique<engine::PreferenceStore>())),
      app(runtime.services().own(std::make_unique<engine::AppServices>())) {
  runtime.random().seed(20240611);
  registerScenes(runtime.scenes());
}

void ThrowGame::start() {
  runtime.loadSceneNow("Game");
  frames(1);
}

void ThrowGame::frames(int count) {
  for (int i = 0; i < count; ++i) runtime.runFrame(kStep);
}

void ThrowGame::swipe(glm::vec2 from, glm::vec2 to, int steps) {
  runtime.input().pressPointer(from);
  frames(1);
  // With 6 steps from y 300 to 600 the moves stop at 350 to 550 and the release supplies 600,
  // seven frames in all.
  for (int i = 1; i < steps; ++i) {
    runtime.input().movePointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    frames(1);
  }
  runtime.input().releasePointer(to);
  frames(1);
}

void ThrowGame::putBall(glm::vec3 at) {
  ball()->object().setPosition(at);
  ballBody()->setVelocity(glm::vec3(0.0f));
}

// Gives the origin when no object is named "Rim".
glm::vec3 ThrowGame::rim() const {
  glm::vec3 at(0.0f);
  runtime.forEachObject([&](engine::Object& o) {
    if (o.name() == "Rim") at = o.position();
  });
  return at;
}

BallCtrl* ThrowGame::ball() const { return runtime.findFirst<BallCtrl>(); }

engine::Rigidbody* ThrowGame::ballBody() const {
  BallCtrl* b = ball();
  return b ? b->object().getComponent<engine::Rigidbody>() : nullptr;
}

GameController& ThrowGame::game() const { return *GameController::instance; }

Player& ThrowGame::player() const { return *runtime.findFirst<Player>(); }

std::string ThrowGame::label(std::string_view object) const {
  std::string text;
  runtime.forEachObject([&](engine::Object& o) {
    if (o.name() != object) return;
    // An object of that name without a label leaves the text alone; among several labels the last
    // one visited wins.
    if (const auto* l = o.getComponent<engine::Label>()) text = l->text();
  });
  return text;
}
