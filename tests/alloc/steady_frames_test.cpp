// Once a scene has settled, its frames allocate nothing: objects that come and go every frame
// live in pools and reused buffers, and only loads may allocate.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/run_tally.h"
#include "platform/app/app_services.h"
#include "platform/app/null_renderer.h"
#include "platform/core/runtime.h"
#include "platform/online/local_game_services.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/ui_input.h"
#include "scenes/scene_catalog.h"
#include "tests/alloc/allocation_counter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for the pools to fill: the ball leaves its most splat marks after a few bounces.
constexpr int kWarmUpFrames = 900;
constexpr int kCountedFrames = 600;

// A headless game put together as a headless run does, drawing through the null renderer.
class HeadlessGame {
 public:
  HeadlessGame() {
    registerScenes(runtime.scenes());
    runtime.services().own(std::make_unique<engine::PreferenceStore>());
    runtime.services().own(std::make_unique<engine::AppServices>()).setPlatform(engine::Platform::Android);
    uiInput = std::make_unique<engine::UiInput>(runtime);
    renderer = std::make_unique<engine::NullRenderer>(runtime, uiInput.get());
    runtime.addSystem(renderer.get());
    runtime.random().seed(7);
    RunTally::of(runtime);
    runtime.addSystem(uiInput.get());
    engine::LocalGameServices::Settings games;
    games.userName = "Mina";
    engine::LocalGameServices::install(runtime, games);
  }
  ~HeadlessGame() {
    runtime.removeSystem(renderer.get());
    runtime.removeSystem(uiInput.get());
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) runtime.runFrame(kFrame);
  }

  engine::Runtime runtime;
  std::unique_ptr<engine::UiInput> uiInput;
  std::unique_ptr<engine::NullRenderer> renderer;
};

// The allocations of each of `count` frames.
std::vector<std::int64_t> countFrames(HeadlessGame& game, int count) {
  std::vector<std::int64_t> perFrame(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::int64_t start = alloc_count::allocations();
    game.runtime.runFrame(kFrame);
    perFrame[static_cast<std::size_t>(i)] = alloc_count::allocations() - start;
  }
  return perFrame;
}

std::int64_t total(const std::vector<std::int64_t>& perFrame) {
  std::int64_t sum = 0;
  for (const std::int64_t n : perFrame) sum += n;
  return sum;
}

struct SceneCase {
  std::string name;
  std::string scene;
};

class SteadyScene : public testing::TestWithParam<SceneCase> {};

TEST_P(SteadyScene, AllocatesNothingPerFrame) {
  if (!alloc_count::counting()) GTEST_SKIP() << "the sanitizer's allocator replaces the counting one";
  HeadlessGame game;
  game.runtime.loadSceneNow(GetParam().scene);
  game.frames(kWarmUpFrames);
  EXPECT_EQ(total(countFrames(game, kCountedFrames)), 0);
}

// Still allocating, and so left out: the flight ("Flappy") grows its Box2D contact list once
// after the warm-up, the throw game ("Game") lays out a changing label's text every frame, the
// bounce-turn scenario grows its Bullet contact notices once, a dragged finger in the game scene
// grows UI node and child lists, and the autoplay bot builds its tower views every frame.
INSTANTIATE_TEST_SUITE_P(Scenes, SteadyScene,
                         testing::Values(SceneCase{"GameScene", "GameScene"}, SceneCase{"MainScene", "MainScene"}),
                         [](const testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

}  // namespace
