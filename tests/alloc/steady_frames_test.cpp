// Once a scene has settled, its frames allocate nothing: objects that come and go every frame
// live in pools and reused buffers, and only loads may allocate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "game/pref_keys.h"
#include "harness/autoplay/autoplay_bot.h"
#include "harness/autoplay/flappy_bot.h"
#include "harness/autoplay/throw_bot.h"
#include "harness/input_script/input_player.h"
#include "harness/scenario/bounce_turn.h"
#include "helix/game_manager3.h"
#include "modes/flappy/game_state_manager.h"
#include "modes/throw/game_controller.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text/text_layout.h"
#include "tests/alloc/allocation_counter.h"
#include "tests/alloc/headless_game.h"

namespace {

// Long enough for the pools to fill: the ball leaves its most splat marks after a few bounces.
constexpr int kWarmUpFrames = 900;
constexpr int kCountedFrames = 600;

// A finger held on the game scene, swept slowly left and right over a fifth of the canvas and
// lifted and put down again between sweeps, for as many frames as the case runs.
std::string sweepingFinger() {
  std::ostringstream script;
  script << "5 pointer-down 540 1200\n";
  for (int sweep = 0; sweep < 24; ++sweep) {
    const int direction = sweep % 2 == 0 ? 1 : -1;
    for (int step = 1; step <= 60; ++step)
      script << "+1 pointer-move " << 540 + direction * step << " " << 1200 + step % 3 << "\n";
    script << "+1 pointer-up 540 1200\n+2 pointer-down 540 1200\n";
  }
  return script.str();
}

// Where a case's counted stretch starts and what must hold over all of it.
struct SceneCase {
  std::string name;
  std::string scene;
  // Puts the players in (a bot or a script) before the scene loads; may be empty.
  void (*players)(engine::Runtime&) = nullptr;
  // After the load: brings the scene to its steady state.
  void (*settle)(HeadlessGame&) = nullptr;
  // Still the stretch being measured (the same level or flight, not ended); empty: always.
  bool (*steady)() = nullptr;
  // At most this many frames are counted, and at least minimumFrames must be steady.
  int frames = kCountedFrames;
  int minimumFrames = kCountedFrames;
};
void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }

void warmUp(HeadlessGame& game) { game.frames(kWarmUpFrames); }
void longWarmUp(HeadlessGame& game) { game.frames(3 * kWarmUpFrames); }

void scriptedDrag(engine::Runtime& runtime) {
  std::istringstream text(sweepingFinger());
  input_script::ParseResult parsed = input_script::parse(text);
  ASSERT_TRUE(parsed.script) << parsed.error;
  runtime.addSystem(&runtime.services().own(std::make_unique<InputScriptPlayer>(runtime, *parsed.script)));
}

void bounceTurn(HeadlessGame& game) {
  ASSERT_TRUE(scenario::prepareBounceTurn(game.runtime, HeadlessGame::kFrame));
  warmUp(game);
}

void flightBot(engine::Runtime& runtime) { FlappyBot::install(runtime); }
void throwBot(engine::Runtime& runtime) { ThrowBot::install(runtime); }

void towerBot(engine::Runtime& runtime) {
  engine::prefs().setInt(pref_keys::kCurrentLevelIndex.name, 3);
  AutoplayBot::install(runtime, std::nullopt);
}

bool levelGoingOn() { return !GameManager3::gameOver && !GameManager3::levelCompleted; }

// The bot plays the first level to its end, a won level or a lost run, and goes on to the next
// level or the same one again, as a player does: the level measured is the one loaded then, from
// the frame after its tower joined the simulation (built in its first frame, simulated from the
// second).
void nextLevelLoaded(HeadlessGame& game) {
  const engine::Object* first = GameManager3::instance ? &GameManager3::instance->object() : nullptr;
  for (int i = 0; i < 20000 && levelGoingOn(); ++i) game.frames(1);
  for (int i = 0; i < 600 && (!GameManager3::instance || &GameManager3::instance->object() == first); ++i)
    game.frames(1);
  game.frames(2);
}

bool flying() { return GameStateManager::GameState == GameState::Playing; }
bool throwing() { return GameController::instance && GameController::instance->Timer >= 0.0f; }

// What the counted frames allocated, and how many of them laid out a label's new text (a
// countdown, a score), which must allocate nothing either.
struct Stretch {
  int frames = 0;
  std::int64_t allocations = 0;
  int layoutFrames = 0;
  std::int64_t inLayoutFrames = 0;
};

// The frames that begin and end in the steady state: the one that ends a level or a throw
// round puts up its panel, which may allocate as a load does.
Stretch countSteadyFrames(HeadlessGame& game, const SceneCase& c) {
  Stretch out;
  for (; out.frames < c.frames && (!c.steady || c.steady()); ++out.frames) {
    const std::uint64_t layouts = engine::text::layoutsMade();
    const std::int64_t before = alloc_count::allocations();
    game.frames(1);
    const std::int64_t made = alloc_count::allocations() - before;
    if (c.steady && !c.steady()) break;
    out.allocations += made;
    if (engine::text::layoutsMade() != layouts) {
      ++out.layoutFrames;
      out.inLayoutFrames += made;
    }
  }
  return out;
}

class SteadyScene : public testing::TestWithParam<SceneCase> {};

TEST_P(SteadyScene, AllocatesNothingPerFrame) {
  if (!alloc_count::counting()) GTEST_SKIP() << "the sanitizer's allocator replaces the counting one";
  const SceneCase& c = GetParam();
  HeadlessGame game(c.players);
  game.runtime.loadSceneNow(c.scene);
  (c.settle ? c.settle : warmUp)(game);
  if (c.steady) {
    ASSERT_TRUE(c.steady()) << "the scene was not in its steady state when counting began";
  }

  const Stretch stretch = countSteadyFrames(game, c);
  std::printf("%s: %lld allocations in %d frames (%.3f a frame); %d frames laid out new text, with %lld of them\n",
              c.name.c_str(), static_cast<long long>(stretch.allocations), stretch.frames,
              static_cast<double>(stretch.allocations) / std::max(stretch.frames, 1), stretch.layoutFrames,
              static_cast<long long>(stretch.inLayoutFrames));
  EXPECT_GE(stretch.frames, c.minimumFrames) << "the steady state ended early";
  EXPECT_EQ(stretch.allocations, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SteadyScene,
                         testing::Values(SceneCase{"GameScene", "GameScene"}, SceneCase{"MainScene", "MainScene"},
                                         SceneCase{"GameSceneDragged", "GameScene", scriptedDrag},
                                         SceneCase{"BounceTurn", "GameScene", nullptr, bounceTurn},
                                         SceneCase{"FlappyBot", "Flappy", flightBot, longWarmUp, flying},
                                         SceneCase{"ThrowBot", "Game", throwBot, nullptr, throwing},
                                         SceneCase{"AutoplayedLevel", "GameScene", towerBot, nextLevelLoaded,
                                                   levelGoingOn, 20000, 200}),
                         [](const testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

}  // namespace
