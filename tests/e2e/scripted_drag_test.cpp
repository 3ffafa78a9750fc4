/*
 * Plays short pointer scripts in the game scene of the headless executable and compares the
 * tower_turn of its summary with the angle the drag should give. Each case is a script and its
 * expected turn, and the one test body writes the script to a temporary folder, runs 30 frames and
 * reads the result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

// A scripted drag in the game scene and the turn of the tower it should leave: at 1/60 s a frame,
// a third of a degree per canvas pixel, a drag to the right turning the tower the negative way.
struct ScriptedDrag {
  const char* name;
  const char* script;
  // In degrees: minus a third of the pixels dragged to the right while the pointer is held.
  double towerTurn;
};
void PrintTo(const ScriptedDrag& c, std::ostream* out) { *out << c.name; }

class ScriptedDragRun : public testing::TestWithParam<ScriptedDrag> {};

TEST_P(ScriptedDragRun, TurnsTheTowerAsAFingerWould) {
  testing_support::TempDir dir;
  const std::string script = (dir.path() / "drag.txt").string();
  // For an empty script this still creates an empty file, which the game must accept as no input.
  std::ofstream(script) << GetParam().script;
  const testing_support::GameRun run = testing_support::runGame(
      "--headless --scene GameScene --frames 30 --seed 5 --input " + script + " --data-dir " + dir.path().string());
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json summary = nlohmann::json::parse(run.out);
  ASSERT_TRUE(summary["tower_turn"].is_number()) << summary.dump();
  EXPECT_NEAR(summary["tower_turn"].get<double>(), GetParam().towerTurn, 0.01);
}

// From 400 to 670 is 270 pixels, so -90 degrees. From 700 to 619 is -81 pixels, so 27, with the
// changes in height ignored and both moves of frame 7 counted. 300 pixels there and back cancel
// out.
INSTANTIATE_TEST_SUITE_P(
    Drags, ScriptedDragRun,
    testing::Values(ScriptedDrag{"OneSweepRight",
                                 "5 pointer-down 400 1200\n+1 pointer-move 670 1200\n+1 pointer-up 670 1200\n", -90.0},
                    ScriptedDrag{"StepsToTheLeft",
                                 "5 pointer-down 700 1200\n+1 pointer-move 673 1210\n+1 pointer-move 646 1190\n"
                                 "+0 pointer-move 619 1200\n+1 pointer-up 619 1200\n",
                                 27.0},
                    ScriptedDrag{"ThereAndBack",
                                 "5 pointer-down 500 1200\n+1 pointer-move 800 1200\n+1 pointer-move 500 1200\n"
                                 "+1 pointer-up 500 1200\n",
                                 0.0},
                    ScriptedDrag{"MotionWithoutHolding", "5 pointer-move 400 1200\n+1 pointer-move 900 1200\n", 0.0},
                    ScriptedDrag{"NoInput", "", 0.0}),
    [](const testing::TestParamInfo<ScriptedDrag>& info) { return std::string(info.param.name); });

}  // namespace
