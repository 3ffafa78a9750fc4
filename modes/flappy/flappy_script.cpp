/*
 * Runs the flight as a state machine over the class-wide GameState. In update, Intro and Playing
 * move the bird and read taps, while Dead tests for a press on the restart button. The physics
 * step holds the bird up during Intro and turns its nose in the other states. Contacts score or
 * end the run during Playing, and the score itself is kept in ScoreManagerScript.
 */
#include "modes/flappy/flappy_script.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "modes/flappy/game_state_manager.h"
#include "modes/flappy/score_manager_script.h"
#include "platform/app/app_services.h"
#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"
#include "platform/physics2d/physics_world2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/camera.h"

namespace {

// The upward push that holds the bird near its height before the first tap, per unit of mass and
// of step time: a force of mass x 5500 x step, given while it sinks faster than 1 unit a second.
constexpr float kHoverForce = 5500.0f;
constexpr float kHoverBelowSpeed = -1.0f;
// The nose turns this far per physics step, times RotateUpSpeed or RotateDownSpeed.
constexpr float kUpTurn = 6.0f;
constexpr float kDownTurn = -3.0f;
constexpr float kLowestNose = -90.0f;
constexpr float kHighestNose = 45.0f;

void setShown(const engine::ObjectRef& panel, bool shown) {
  if (engine::Object* o = panel.get()) o->setActive(shown);
}

}  // namespace

void FlappyScript::update() {
  engine::InputState& input = engine::input();
  if (input.keyDown(engine::Key::Escape)) engine::app().quit();
  // The state is read once per frame, so the tap that starts the run boosts once and the Playing
  // case first runs on the next frame.
  switch (GameStateManager::GameState) {
    case GameState::Intro:
      MoveBirdOnXAxis();
      if (WasTouchedOrClicked()) {
        BoostOnYAxis();
        GameStateManager::GameState = GameState::Playing;
        setShown(IntroGUI, false);
        ScoreManagerScript::Score = 0;
      }
      break;
    case GameState::Playing:
      MoveBirdOnXAxis();
      if (WasTouchedOrClicked()) BoostOnYAxis();
      break;
    case GameState::Dead: RestartTest(); break;
  }
}

void FlappyScript::fixedUpdate() {
  if (GameStateManager::GameState != GameState::Intro) {
    FixFlappyRotation();
    return;
  }
  auto* body = object().getComponent<engine::Rigidbody2D>();
  // The mass in the force cancels out of the acceleration, so heavy and light birds hover alike.
  // With mass 2 and a step of 0.02 seconds the force is 2 x 5500 x 0.02 = 220.
  if (body && body->velocity().y < kHoverBelowSpeed)
    body->addForce({0.0f, body->mass * kHoverForce * engine::time().deltaTime()});
}

void FlappyScript::onTriggerEnter(engine::Object& other) {
  // Once a deadly contact has set Dead, later ones stop here, so the panel and the sound come once
  // per run and gaps no longer score.
  if (GameStateManager::GameState != GameState::Playing) return;
  if (other.compareTag("Pipeblank")) {
    PlayOnce(ScoredAudioClip);
    ++ScoreManagerScript::Score;
  } else if (other.compareTag("Pipe")) {
    FlappyDies();
  }
}

void FlappyScript::onCollisionEnter(engine::Object& other) {
  if (GameStateManager::GameState == GameState::Playing && other.compareTag("Floor")) FlappyDies();
}

void FlappyScript::MoveBirdOnXAxis() {
  object().setPosition(object().position() + glm::vec3(XSpeed * engine::time().deltaTime(), 0.0f, 0.0f));
}

bool FlappyScript::WasTouchedOrClicked() const {
  const engine::InputState& input = engine::input();
  if (input.buttonUp("Jump")) return true;
  if (input.pointerPressed()) return true;
  // A finger that was also the pointer flapped when it went down; its lifting is the same tap.
  if (input.touchCount() == 0) return false;
  const engine::Touch& first = input.touches().front();
  return first.phase == engine::TouchPhase::Ended && !input.isPointerTouch(first);
}

void FlappyScript::BoostOnYAxis() {
  // The boost replaces the speed; the forward motion is the direct move.
  if (auto* body = object().getComponent<engine::Rigidbody2D>()) body->setVelocity({0.0f, VelocityPerJump});
  PlayOnce(FlyAudioClip);
}

// The angle builds up in birdRotation step by step and is not read back from the object. A
// vertical speed of exactly 0 counts as falling.
void FlappyScript::FixFlappyRotation() {
  const auto* body = object().getComponent<engine::Rigidbody2D>();
  if (!body) return;
  float change;
  if (body->velocity().y > 0.0f) {
    flappyYAxisTravelState = FlappyYAxisTravelState::GoingUp;
    change = kUpTurn * RotateUpSpeed;
  } else {
    flappyYAxisTravelState = FlappyYAxisTravelState::GoingDown;
    change = kDownTurn * RotateDownSpeed;
  }
  // With both factors at 1, a nose at 42 would climb to 48 and is held at 45; from there the full
  // dive to -90 takes 135 / 3 = 45 steps.
  const float angle = std::clamp(birdRotation.z + change, kLowestNose, kHighestNose);
  birdRotation = {0.0f, 0.0f, angle};
  object().setRotation(glm::quat(glm::radians(birdRotation)));
}

void FlappyScript::FlappyDies() {
  GameStateManager::GameState = GameState::Dead;
  setShown(DeathGUI, true);
  PlayOnce(DeathAudioClip);
}

void FlappyScript::RestartTest() {
  const engine::InputState& input = engine::input();
  glm::vec2 point(0.0f);
  if (input.touchCount() > 0) point = input.touches().front().position;
  if (input.pointerPressed()) point = input.pointerPosition();
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec3 world = camera->screenToWorld({point, 0.0f});
  const engine::Collider2D* hit = engine::PhysicsWorld2D::of(engine::runtime()).overlapPoint({world.x, world.y});
  const engine::Collider2D* button = restartButtonGameCollider.get();
  // The test for no hit matters when the button reference is null: two nulls would compare equal
  // and restart the run.
  if (!hit || hit != button) return;
  // Without this the reloaded scene would begin in Dead, with no intro.
  GameStateManager::GameState = GameState::Intro;
  engine::runtime().loadScene(engine::runtime().activeSceneName());
}

void FlappyScript::PlayOnce(const engine::ClipPtr& clip) {
  auto* source = object().getComponent<engine::AudioSource>();
  if (source && clip) source->playOneShot(clip);
}
