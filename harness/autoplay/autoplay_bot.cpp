#include "harness/autoplay/autoplay_bot.h"

#include <memory>
#include <string>

#include "game/scene_names.h"
#include "harness/autoplay/run_tally.h"
#include "helix/game_manager3.h"
#include "helix/rotator.h"
#include "platform/app/app_services.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/ui/rect.h"
#include "platform/ui/widgets.h"

namespace {

// Where the finger rests on the canvas: below the top bar, clear of every panel's buttons.
constexpr glm::vec2 kFinger{540.0f, 1250.0f};
// A finger that would slide closer than this to a side of the canvas is lifted and put down
// again where it rests, as a person swipes again.
constexpr float kSideMargin = 120.0f;
// A person takes a moment to react to a finished level or a lost run.
constexpr int kFramesBeforeNextLevel = 30;
constexpr int kFramesBeforeRetry = 45;
constexpr int kFramesBeforePlay = 30;

}  // namespace

AutoplayBot::AutoplayBot(engine::Runtime& runtime, RunTally& tally, std::optional<std::int64_t> levels, bool fromMenu)
    : runtime_(runtime), tally_(tally), levels_(levels), fromMenu_(fromMenu) {}

AutoplayBot& AutoplayBot::install(engine::Runtime& runtime, std::optional<std::int64_t> levels, bool fromMenu) {
  RunTally& tally = RunTally::of(runtime);
  auto& bot = runtime.services().own(std::make_unique<AutoplayBot>(runtime, tally, levels, fromMenu));
  runtime.addSystem(&bot);
  return bot;
}

void AutoplayBot::beginFrame(engine::InputState& input) {
  input.releaseButton("Fire1");
  const GameManager3* run = GameManager3::instance.get();
  if (!run) {
    // Outside the tower game the finger is another bot's; let go only of the one held here.
    if (!run_.isNull()) {
      let(input);
      waited_ = 0;
    }
    run_ = {};
    if (fromMenu_ && runtime_.activeSceneName() == scene_names::kMainScene) play(input);
    return;
  }
  if (run->object().handle() != run_) {
    run_ = run->object().handle();
    waited_ = 0;
    if (advancing_) {
      advancing_ = false;
      ++levelsAdvanced_;
    }
  }
  if (levels_ && levelsAdvanced_ >= *levels_ && tally_.levelsCompleted() >= *levels_) {
    engine::app().quit();
    let(input);
    return;
  }
  if (GameManager3::gameOver) {
    retry(input);
  } else if (GameManager3::levelCompleted) {
    let(input);
    if (!advancing_ && ++waited_ >= kFramesBeforeNextLevel) {
      input.pressButton("Fire1");
      advancing_ = true;
    }
  } else {
    steer(input);
  }
}

void AutoplayBot::let(engine::InputState& input) {
  if (input.pointerHeld()) input.releasePointer(kFinger);
}

void AutoplayBot::steer(engine::InputState& input) {
  autoplay::TowerView view;
  if (!reader_.read(runtime_, view)) {
    let(input);
    return;
  }
  if (!input.pointerHeld()) input.pressPointer(kFinger);
  limits_.frameTime = runtime_.time().deltaTime();
  const float turn = autoplay::chooseTurn(view, limits_);
  const auto* rotator = runtime_.findFirst<Rotator>();
  const float degreesPerPixel = rotator ? rotator->rotationSpeed * limits_.frameTime * input.mouseXPerPixel() : 0.0f;
  // The tower turns by -("Mouse X" x speed x time) degrees about its up axis; the ball's angle
  // around the tower, as the view measures it, moves by that same number of degrees.
  if (turn != 0.0f && degreesPerPixel > 0.0f) slide(input, -turn / degreesPerPixel);
}

void AutoplayBot::slide(engine::InputState& input, float pixels) {
  const float to = input.pointerPosition().x + pixels;
  if (to < kSideMargin || to > engine::UiRect::canvasSize().x - kSideMargin) {
    input.releasePointer(input.pointerPosition());
    input.pressPointer(kFinger);
  }
  input.movePointer({input.pointerPosition().x + pixels, kFinger.y});
}

void AutoplayBot::retry(engine::InputState& input) { tapAfter(input, "RetryButton", kFramesBeforeRetry); }

void AutoplayBot::play(engine::InputState& input) {
  if (waited_ == 0) engine::log::info("autoplay: tapping PLAY in the main menu");
  tapAfter(input, "PlayButton", kFramesBeforePlay);
}

void AutoplayBot::tapAfter(engine::InputState& input, const char* name, int after) {
  ++waited_;
  if (waited_ < after) {
    let(input);
  } else if (waited_ == after) {
    const engine::UiRect* place = nullptr;
    runtime_.forEachObject([&](engine::Object& o) {
      if (!place && o.name() == name && o.activeInHierarchy() && o.getComponent<engine::Button>())
        place = o.getComponent<engine::UiRect>();
    });
    if (!place) {
      engine::log::warning(std::string("autoplay: no ") + name + " is shown to tap");
      return;
    }
    const engine::UiRect::Box box = place->box();
    tapAt_ = (box.min + box.max) * 0.5f;
    let(input);
    input.pressPointer(tapAt_);
  } else if (waited_ == after + 1) {
    input.releasePointer(tapAt_);
  } else if (waited_ > after + after) {
    // The tap did not take; try again.
    waited_ = after - 1;
  }
}
