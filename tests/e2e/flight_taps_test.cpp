// One tap is one flap, however the tap reaches the flight: a finger that the window reports both
// as a touch and as the pointer, a mouse click, Space from a script as from the keyboard.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

struct Taps {
  const char* name;
  const char* script;
  int flaps;
};

// The bird hovers in its intro until frame 30; 30 frames after the last tap it is still aloft.
const Taps kTaps[] = {
    {"a finger, pointer first as the window hands it",
     "30 pointer-down 540 1500\n30 touches 0 began 540 1500 0 0\n"
     "34 pointer-up 540 1500\n34 touches 0 ended 540 1500 0 0\n",
     1},
    {"a finger, touch first",
     "30 touches 0 began 540 1500 0 0\n30 pointer-down 540 1500\n"
     "34 touches 0 ended 540 1500 0 0\n34 pointer-up 540 1500\n",
     1},
    {"a finger held a while before it is lifted",
     "30 touches 0 began 540 1500 0 0\n30 pointer-down 540 1500\n"
     "45 touches 0 ended 540 1500 0 0\n45 pointer-up 540 1500\n",
     1},
    {"two finger taps",
     "30 touches 0 began 540 1500 0 0\n30 pointer-down 540 1500\n"
     "33 touches 0 ended 540 1500 0 0\n33 pointer-up 540 1500\n"
     "40 touches 0 began 500 1400 0 0\n40 pointer-down 500 1400\n"
     "43 touches 0 ended 500 1400 0 0\n43 pointer-up 500 1400\n",
     2},
    {"a touch alone, lifted", "30 touches 0 began 540 1500 0 0\n34 touches 0 ended 540 1500 0 0\n", 1},
    {"a mouse click", "30 pointer-down 540 1500\n33 pointer-up 540 1500\n", 1},
    {"Space, pressed and let go", "30 key-down space\n33 key-up space\n", 1},
    {"Space held", "30 key-down space\n", 0},
};

TEST(FlightTaps, EachTapFlapsOnce) {
  for (const Taps& c : kTaps) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const std::string script = (dir.path() / "taps.txt").string();
    std::ofstream(script) << c.script;
    const testing_support::GameRun run = testing_support::runGame(
        "--headless --scene Flappy --frames 75 --data-dir " + (dir.path() / "data").string() + " --input " + script);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json s = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(s.is_object()) << run.out;
    EXPECT_EQ(s["sounds"]["flap"], c.flaps);
    EXPECT_EQ(s["flappy"]["state"], c.flaps > 0 ? "Playing" : "Intro");
  }
}

}  // namespace
