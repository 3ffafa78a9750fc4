// Every scene the game registers runs a few hundred headless frames through the whole frame,
// drawing included, and shows something.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/scene_list.h"
#include "scenes/scene_catalog.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Asks the game's own registration for the names, in index order, so a newly registered scene is
// tested without a change here. gtest calls this while it builds the list of tests, before any
// test runs.
std::vector<std::string> catalogScenes() {
  engine::SceneList scenes;
  registerScenes(scenes);
  std::vector<std::string> names;
  for (int i = 0; i < scenes.size(); ++i) names.push_back(scenes.name(i));
  return names;
}

class SceneSmoke : public testing::TestWithParam<std::string> {};

TEST_P(SceneSmoke, RunsAndDraws) {
  testing_support::TempDir dir;
  const auto run = testing_support::runGame("--headless --frames 300 --seed 7 --scene " + GetParam() + " --data-dir " +
                                            dir.path().string());
  ASSERT_EQ(run.status, 0) << run.out;
  const auto summary = nlohmann::json::parse(run.out);
  EXPECT_EQ(summary["scene"], GetParam());
  // Equal to the frames asked for, so a scene that ends early or leaves a frame undrawn fails.
  EXPECT_EQ(summary["drawn"]["frames"], 300);
  // The two counts are added because a scene may use just one kind: MainScene draws no meshes and
  // passes by its quads.
  EXPECT_GT(summary["drawn"]["ui_quads"].get<int>() + summary["drawn"]["meshes"].get<int>(), 0);
}

// The scene's name becomes the end of the test's name, as in
// Catalog/SceneSmoke.RunsAndDraws/GameScene. gtest takes only letters, digits and underscores
// there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Catalog, SceneSmoke, testing::ValuesIn(catalogScenes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(SceneSmoke, TheGameSceneDrawsItsTowerAndTheMenuItsLabels) {
  testing_support::TempDir dir;
  const auto game = nlohmann::json::parse(
      testing_support::runGame("--headless --frames 60 --scene GameScene --data-dir " + dir.path().string()).out);
  EXPECT_GT(game["drawn"]["meshes"].get<int>(), 6);
  const auto menu = nlohmann::json::parse(
      testing_support::runGame("--headless --frames 60 --scene MainScene --data-dir " + dir.path().string()).out);
  EXPECT_GT(menu["drawn"]["ui_quads"].get<int>(), 20);
  EXPECT_EQ(menu["drawn"]["meshes"], 0);
}

// Hazards are striped and the last ring's segments circled, so that neither is told by its colour
// alone; a tower of the last ring alone has no hazards.
TEST(SceneSmoke, TheTowerDrawsItsHazardsStripedAndItsLastRingCircled) {
  testing_support::TempDir dir;
  // The return type is deduced as a value, so the "drawn" part is copied out before the temporary
  // document it belongs to is destroyed.
  const auto run = [&](const std::string& level) {
    return nlohmann::json::parse(testing_support::runGame("--headless --frames 30 --scene GameScene --level " + level +
                                                          " --data-dir " + dir.path().string())
                                     .out)["drawn"];
  };
  const auto start = run("0");
  EXPECT_GT(start["striped_meshes"].get<int>(), 0) << "the hazards of the rings below the top one";
  EXPECT_EQ(start["circled_meshes"], 0) << "the last ring is far below";
  // Level -5 gives the tower of the last ring alone, so the expectations swap: no stripes, some
  // circles.
  const auto lastAlone = run("-5");
  EXPECT_EQ(lastAlone["striped_meshes"], 0);
  EXPECT_GT(lastAlone["circled_meshes"].get<int>(), 0);
}

}  // namespace
