// The cost of the tower game's frames, headless: logic and physics alone, and with the null
// renderer that headless runs draw through (the scene's render list and the UI's quads).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "game/pref_keys.h"
#include "harness/autoplay/autoplay_bot.h"
#include "harness/scenario/bounce_turn.h"
#include "helix/game_manager3.h"
#include "helix/level_numbers.h"
#include "platform/app/app_services.h"
#include "platform/app/null_renderer.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/render_list.h"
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

// The growth of a frame with the tower: levels 1, 10 and 100, level 1,000 and the largest
// storable level. The cap of 1,000 rings before the last one is reached at level 995, so the
// last two build towers of the same height.
void towerLevels(benchmark::internal::Benchmark* b) {
  for (std::int64_t level : {1, 10, 100, 1000}) b->Arg(level);
  b->Arg(std::numeric_limits<std::int32_t>::max());
}

void labelLevel(benchmark::State& state) {
  const auto level = static_cast<std::int32_t>(state.range(0));
  state.SetLabel("level " + std::to_string(level) + ", " + std::to_string(level_numbers::ringsBeforeLast(level) + 1) +
                 " rings");
}

// The game scene with nobody playing: the ball bounces on the first ring.
void BM_HelixIdleFrame(benchmark::State& state) {
  auto runtime = gameAt(static_cast<std::int32_t>(state.range(0)));
  for (int i = 0; i < 3; ++i) runtime->runFrame(kFrame);
  for (auto _ : state) runtime->runFrame(kFrame);
  labelLevel(state);
}
BENCHMARK(BM_HelixIdleFrame)->Apply(towerLevels);

// The fixed comparison scenario: a whole top ring, the tower turning at 45 degrees a second.
void BM_HelixBounceTurnFrame(benchmark::State& state) {
  auto runtime = gameAt(static_cast<std::int32_t>(state.range(0)));
  if (!scenario::prepareBounceTurn(*runtime, kFrame)) {
    state.SkipWithError("no tower");
    return;
  }
  for (auto _ : state) runtime->runFrame(kFrame);
  labelLevel(state);
}
BENCHMARK(BM_HelixBounceTurnFrame)->Apply(towerLevels);

// The same scenario as `--headless --scenario bounce-turn` runs it, drawn by the null renderer:
// the frame that its us_per_frame times.
void BM_HelixBounceTurnDrawnFrame(benchmark::State& state) {
  auto runtime = gameAt(static_cast<std::int32_t>(state.range(0)));
  if (!scenario::prepareBounceTurn(*runtime, kFrame)) {
    state.SkipWithError("no tower");
    return;
  }
  engine::UiInput ui(*runtime);
  engine::NullRenderer renderer(*runtime, &ui);
  runtime->addSystem(&renderer);
  runtime->addSystem(&ui);
  for (auto _ : state) runtime->runFrame(kFrame);
  state.counters["meshes"] = static_cast<double>(renderer.counts().meshes);
  labelLevel(state);
  runtime->removeSystem(&ui);
  runtime->removeSystem(&renderer);
}
BENCHMARK(BM_HelixBounceTurnDrawnFrame)->Apply(towerLevels);

// The scene's part of drawing alone: the render list of the scenario's frame, the meshes in view
// found among the tower's rings.
void BM_HelixRenderList(benchmark::State& state) {
  auto runtime = gameAt(static_cast<std::int32_t>(state.range(0)));
  if (!scenario::prepareBounceTurn(*runtime, kFrame)) {
    state.SkipWithError("no tower");
    return;
  }
  engine::RenderList list;
  for (auto _ : state) engine::collectRenderList(*runtime, list);
  state.counters["meshes"] = static_cast<double>(list.opaque.size() + list.transparent.size());
  labelLevel(state);
}
BENCHMARK(BM_HelixRenderList)->Apply(towerLevels);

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
