#include "harness/autoplay/throw_bot.h"

#include <algorithm>
#include <memory>

#include "modes/throw/ball_ctrl.h"
#include "modes/throw/game_controller.h"
#include "modes/throw/player.h"
#include "modes/throw/score_area.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ui/rect.h"
#include "platform/ui/widgets.h"

namespace {

// The ball is ready to throw once it has rolled back and goes no faster than this, for this many
// frames in a row (the aim allows for what motion it has left).
constexpr float kStillSpeed = 0.25f;
constexpr int kStillFrames = 8;
// A person takes a moment to react to the end of a game.
constexpr int kFramesBeforeRetry = 60;

bool shown(const engine::ObjectRef& panel) {
  const engine::Object* o = panel.get();
  return o && o->activeInHierarchy();
}

}  // namespace

ThrowBot& ThrowBot::install(engine::Runtime& runtime) {
  auto& bot = runtime.services().own(std::make_unique<ThrowBot>(runtime));
  runtime.addSystem(&bot);
  return bot;
}

void ThrowBot::lift(engine::InputState& input) {
  if (holding_) input.releasePointer(input.pointerPosition());
  holding_ = false;
  swiping_.reset();
}

void ThrowBot::beginFrame(engine::InputState& input) {
  const GameController* game = GameController::instance.get();
  if (!game) {
    lift(input);
    return;
  }
  if (game->object().handle() != game_) {
    game_ = game->object().handle();
    lift(input);
    stillFrames_ = 0;
    waited_ = 0;
  }
  if (shown(game->GameOverPannel)) {
    retry(input);
    return;
  }
  // The aim is worked out afresh every frame of the swipe, so the release allows for how the
  // ball has moved since the finger went down.
  const bool started = swiping_.has_value();
  std::optional<autoplay::Swipe> aim = plan();
  if (aim) {
    swiping_ = aim;
  } else if (!started) {
    return;
  }
  swipe(input);
}

std::optional<autoplay::Swipe> ThrowBot::plan() {
  const BallCtrl* ball = runtime_.findFirst<BallCtrl>();
  const Player* thrower = runtime_.findFirst<Player>();
  const ScoreArea* hoop = runtime_.findFirst<ScoreArea>();
  const engine::Rigidbody* body = ball ? ball->object().getComponent<engine::Rigidbody>() : nullptr;
  const engine::Object* aim = thrower ? thrower->PlayerCamera.get() : nullptr;
  if (!body || !aim || !hoop) return std::nullopt;
  stillFrames_ = glm::length(body->velocity()) < kStillSpeed ? stillFrames_ + 1 : 0;
  if (stillFrames_ < kStillFrames && !swiping_) return std::nullopt;

  autoplay::ThrowSetup setup;
  // The release's force acts in the step after the one this frame runs first.
  setup.step = runtime_.time().fixedDeltaTime();
  setup.velocity = body->velocity();
  setup.ball = ball->object().position() + setup.velocity * setup.step;
  setup.forward = aim->forward();
  setup.up = aim->up();
  setup.mass = body->mass;
  // Gravity pulls from the launch step on: the first release switches it on before its force acts.
  setup.gravity = engine::PhysicsWorld::of(runtime_).gravity();
  // The hoop's trigger hangs below the middle of the rim; aim at the rim's middle.
  setup.target = hoop->object().position() + glm::vec3(0.0f, 0.2f, 0.0f);
  // The swipe must stay on the canvas.
  setup.longestSwipe = engine::UiRect::canvasSize().y - kFinger.y - 20.0f;
  return autoplay::aimThrow(setup);
}

void ThrowBot::swipe(engine::InputState& input) {
  const autoplay::Swipe& s = *swiping_;
  if (!holding_) {
    input.pressPointer(kFinger);
    holding_ = true;
    swipeFrame_ = 0;
    return;
  }
  ++swipeFrame_;
  const float along = static_cast<float>(swipeFrame_) / static_cast<float>(kSwipeFrames);
  const glm::vec2 at = kFinger + glm::vec2(s.x, s.y) * std::min(along, 1.0f);
  if (swipeFrame_ < kSwipeFrames) {
    input.movePointer(at);
    return;
  }
  input.releasePointer(at);
  holding_ = false;
  swiping_.reset();
  stillFrames_ = 0;
}

void ThrowBot::retry(engine::InputState& input) {
  if (swiping_ || holding_) lift(input);
  ++waited_;
  if (waited_ == kFramesBeforeRetry) {
    const engine::UiRect* place = nullptr;
    runtime_.forEachObject([&](engine::Object& o) {
      if (!place && o.name() == "RetryButton" && o.activeInHierarchy() && o.getComponent<engine::Button>())
        place = o.getComponent<engine::UiRect>();
    });
    if (!place) {
      engine::log::warning("autoplay: the game-over panel shows no retry button to tap");
      return;
    }
    const engine::UiRect::Box box = place->box();
    tapAt_ = (box.min + box.max) * 0.5f;
    input.pressPointer(tapAt_);
    holding_ = true;
  } else if (waited_ == kFramesBeforeRetry + 1) {
    input.releasePointer(tapAt_);
    holding_ = false;
  } else if (waited_ > 2 * kFramesBeforeRetry) {
    waited_ = kFramesBeforeRetry - 1;
  }
}
