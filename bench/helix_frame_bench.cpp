// The cost of the tower game's frames, headless: logic and physics, no rendering.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/autoplay/autoplay_bot.h"
#include "app/scenario/bounce_turn.h"
#include "game/pref_keys.h"
#include "helix/game_manager3.h"
#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/ui_input.h"
#include "scenes/scene_catalog.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A runtime with the game's scenes and an in-memory store, the game scene of `level` loaded.
std::unique_ptr<engine::Runtime> gameAt(std::int32_t level, std::uint64_t seed = 1) {
  auto runtime = std::make_unique<engine::Runtime>();
  runtime->services().own(std::make_unique<engine::PreferenceStore>());
  runtime->services().own(std::make_unique<engine::AppServices>());
  runtime->random().seed(seed);
  registerScenes(runtime->scenes());
  GameManager3::gameOver = GameManager3::levelCompleted = false;
  engine::prefs().setInt(pref_keys::kCurrentLevelIndex.name, level);
  runtime->loadSceneNow("GameScene");
  return runtime;
}

// The game scene with nobody playing: the ball bounces on the first ring, every ring makes its
// passage test.
void BM_HelixIdleFrame(benchmark::State& state) {
  auto runtime = gameAt(static_cast<std::int32_t>(state.range(0)));
  for (int i = 0; i < 3; ++i) runtime->runFrame(kFrame);
  for (auto _ : state) runtime->runFrame(kFrame);
  state.SetLabel("level " + std::to_string(state.range(0)));
}
BENCHMARK(BM_HelixIdleFrame)->Arg(1)->Arg(10)->Arg(100);

// The fixed comparison scenario: a whole top ring, the tower turning at 45 degrees a second.
void BM_HelixBounceTurnFrame(benchmark::State& state) {
  auto runtime = gameAt(static_cast<std::int32_t>(state.range(0)));
  if (!scenario::prepareBounceTurn(*runtime, kFrame)) {
    state.SkipWithError("no tower");
    return;
  }
  for (auto _ : state) runtime->runFrame(kFrame);
  state.SetLabel("level " + std::to_string(state.range(0)));
}
BENCHMARK(BM_HelixBounceTurnFrame)->Arg(1)->Arg(10)->Arg(100);

// One level played by the bot from the start to the press that loads the next one; the rate is
// seconds of game time simulated per second of wall time.
void BM_HelixAutoplayLevel(benchmark::State& state) {
  double gameSeconds = 0.0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = gameAt(static_cast<std::int32_t>(state.range(0)), seed++);
    AutoplayBot::install(*runtime, 1);
    engine::UiInput ui(*runtime);
    runtime->addSystem(&ui);
    state.ResumeTiming();
    std::int64_t frames = 0;
    while (!engine::app().quitRequested() && frames < 60 * 60 * 10) {
      runtime->runFrame(kFrame);
      ++frames;
    }
    gameSeconds += static_cast<double>(frames) * kFrame;
    state.PauseTiming();
    runtime->removeSystem(&ui);
    runtime.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.SetLabel("level " + std::to_string(state.range(0)));
}
BENCHMARK(BM_HelixAutoplayLevel)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
