#include "modes/flappy/wing_flap.h"

#include <algorithm>
#include <cmath>

#include "modes/flappy/game_state_manager.h"
#include "platform/core/runtime.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace {

// A boost (a jump in upward speed) beats the wing this many times faster, dying away in a third
// of a second.
constexpr float kHurry = 2.5f;
constexpr float kHurryFade = 3.0f;

}  // namespace

void WingFlap::update() {
  auto* renderer = object().getComponent<engine::SpriteRenderer>();
  if (!renderer || frames.empty()) return;
  if (GameStateManager::GameState == GameState::Dead) {
    renderer->picture = frames[frames.size() / 2];
    return;
  }
  const float dt = engine::time().deltaTime();
  if (const auto* body = object().getComponent<engine::Rigidbody2D>()) {
    const float up = body->velocity().y;
    if (up - lastUpSpeed_ > 1.0f) hurry_ = 1.0f;
    lastUpSpeed_ = up;
  }
  hurry_ = std::max(0.0f, hurry_ - kHurryFade * dt);
  phase_ = std::fmod(phase_ + dt * beatsPerSecond * (1.0f + kHurry * hurry_), 1.0f);
  // Up, level, down, level: the middle picture shows twice a beat.
  const std::size_t n = frames.size();
  const std::size_t steps = n > 1 ? 2 * n - 2 : 1;
  std::size_t step = static_cast<std::size_t>(phase_ * static_cast<float>(steps)) % steps;
  if (step >= n) step = steps - step;
  renderer->picture = frames[step];
}
