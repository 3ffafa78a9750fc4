/*
 * Turns the flight's state into pointer taps. Each frame first lifts the press of the frame
 * before, then acts by state: a counted wait before the opening tap, the flight plan's choice
 * while flying, and a counted wait before tapping the restart button. Both waits share one
 * counter, which a new bird or a flying frame sets back to zero.
 */
#include "harness/autoplay/flappy_bot.h"

#include <memory>

#include "harness/autoplay/flight_plan.h"
#include "modes/flappy/flappy_script.h"
#include "modes/flappy/game_state_manager.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"

namespace {

// Where a flying tap lands: the middle of the sky, clear of every panel's buttons.
constexpr glm::vec2 kFinger{540.0f, 1500.0f};
// A person takes a moment before the first tap and after a crash.
constexpr int kFramesBeforeStart = 40;
constexpr int kFramesBeforeRestart = 60;

}  // namespace

FlappyBot& FlappyBot::install(engine::Runtime& runtime) {
  auto& bot = runtime.services().own(std::make_unique<FlappyBot>(runtime));
  runtime.addSystem(&bot);
  return bot;
}

void FlappyBot::beginFrame(engine::InputState& input) {
  // Runs before the bird lookup, so a press is lifted even when the flight has gone since.
  if (holding_) {
    if (input.pointerHeld()) input.releasePointer(heldAt_);
    holding_ = false;
  }
  const FlappyScript* bird = runtime_.findFirst<FlappyScript>();
  if (!bird) return;
  if (bird->object().handle() != bird_) {
    bird_ = bird->object().handle();
    waited_ = 0;
  }
  switch (GameStateManager::GameState) {
    case GameState::Intro:
      if (++waited_ == kFramesBeforeStart) tap(input, kFinger);
      break;
    case GameState::Playing: {
      // Makes the wait after a crash count from zero, not from the frames spent in the intro.
      waited_ = 0;
      const float frameTime = runtime_.time().deltaTime();
      if (frameTime > 0.0f && autoplay::readFlight(runtime_, view_) && autoplay::shouldTap(view_, frameTime))
        tap(input, kFinger);
      break;
    }
    case GameState::Dead: restart(input); break;
  }
}

void FlappyBot::tap(engine::InputState& input, glm::vec2 at) {
  input.pressPointer(at);
  holding_ = true;
  heldAt_ = at;
}

// Taps fall on counts 60, 120, 180 and so on, until a new bird or a flight resets the count.
void FlappyBot::restart(engine::InputState& input) {
  if (++waited_ < kFramesBeforeRestart) return;
  const FlappyScript* bird = runtime_.findFirst<FlappyScript>();
  const engine::Collider2D* button = bird ? bird->restartButtonGameCollider.get() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  if (!button || !camera || !button->object().activeInHierarchy()) {
    // Warns only on the first due frame; later ones return silently.
    if (waited_ == kFramesBeforeRestart)
      engine::log::warning("autoplay: the death panel shows no restart button to tap");
    return;
  }
  const glm::vec3 screen = camera->worldToScreen(button->object().position());
  // One tap; if the scene did not restart, another a moment later.
  if ((waited_ - kFramesBeforeRestart) % kFramesBeforeRestart == 0) tap(input, {screen.x, screen.y});
}
