// What the executable makes of its --input script and of the options that reach it: a script
// from a pipe is played, and input it cannot use ends the run before it starts, with exit
// status 2 and a line that says why, never a crash.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::GameRun;

// A pipe can be read only once; the options and steps of the script both come from that read.
TEST(ScriptInputRun, AScriptFromAPipeIsPlayed) {
  testing_support::TempDir dir;
  const GameRun run = testing_support::runGameInBash(
      "--headless --frames 75 --data-dir " + dir.path().string() +
      " --input <(printf 'option --scene=Flappy\\n30 key-down space\\n33 key-up space\\n')");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json s = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(s.is_object()) << run.out;
  EXPECT_EQ(s["scene"], "Flappy");
  EXPECT_EQ(s["sounds"]["flap"], 1);
  EXPECT_EQ(s["flappy"]["state"], "Playing");
}

TEST(ScriptInputRun, InputItCannotUseEndsTheRunWithStatusTwo) {
  struct Case {
    const char* name;
    const char* script;  // written to the --input file; null: the --input is a folder
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"a folder for a script", nullptr, "", "is a folder"},
      {"a pointer far off the canvas", "1 pointer-down 540 960\n2 pointer-move 3.4e38 960\n", "",
       ":2: pointer-move 3.4e38 960 lies far off the canvas"},
      {"a preference key that is no text", nullptr, "--pref '\xff=5'", "--pref wants a key of UTF-8 text"},
      {"a recorded preference key that is no text", "option --pref=\xff\xfe=5\n", "",
       "--pref wants a key of UTF-8 text"},
      {"a recorded option without its value", "option --pref\noption --seed=7\n", "",
       "option --pref wants its value after '='"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    std::string input;
    if (c.script) {
      input = " --input " + (dir.path() / "run.rec").string();
      std::ofstream(dir.path() / "run.rec") << c.script;
    } else if (std::string(c.args).empty()) {
      std::filesystem::create_directory(dir.path() / "scripts");
      input = " --input " + (dir.path() / "scripts").string();
    }
    const GameRun run = testing_support::runGame("--headless --frames 5 --scene Flappy --data-dir " +
                                                 (dir.path() / "data").string() + " " + c.args + input);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

}  // namespace
