/*
 * Checks which words of a command line survive a relaunch. A table says for each option whether it
 * is kept, and a loop sends it through relaunchCommand with its value as a separate word and, if
 * it has one, joined by '='. Whole argument lists are compared, so a word too many, too few or out
 * of order fails. A last test mixes both forms in one longer command.
 */
#include "app/relaunch_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::bridge::LaunchCommand;

struct Case {
  std::string option;
  std::string value;  // empty for a switch
  bool kept;
};

// The device and the harness go on to the relaunched game; what was done at the first start
// does not.
const Case kCases[] = {
    {"--platform", "android", true},
    {"--data-dir", "/tmp/ringfall-data", true},
    {"--headless", "", true},
    {"--frames", "60", true},
    {"--device-language", "German", true},
    {"--signin", "fail", true},
    {"--signin-delay", "30", true},
    {"--bridge-fail", "9", true},
    {"--seed", "7", true},
    {"--draw-every-frame", "", true},
    {"--pref", "LanguageStats=3", false},
    {"--level", "4", false},
    {"--scene", "GameScene", false},
    {"--input", "choose.txt", false},
    {"--record", "bug.rec", false},
    {"--autoplay", "", false},
    {"--levels", "2", false},
    {"--screenshot", "shot.png", false},
    {"--scenario", "bounce-turn", false},
    {"--write-stores", "5", false},
    {"--dump-table", "expp.csv", false},
    {"--check-texts", "", false},
    {"--help", "", false},
};

// Gives back the arguments alone; that the program's path is passed on is checked by the last
// test.
std::vector<std::string> relaunched(std::vector<std::string> arguments) {
  return relaunchCommand(LaunchCommand{"/opt/ringfall", std::move(arguments)}).arguments;
}

TEST(RelaunchCommand, KeepsTheDeviceAndTheHarnessAndDropsWhatTheFirstStartWasAskedToDo) {
  for (const Case& c : kCases) {
    // Between two kept switches, so that a dropped option's value cannot be mistaken for one.
    const std::vector<std::string> spaced =
        c.value.empty() ? std::vector<std::string>{c.option} : std::vector<std::string>{c.option, c.value};
    // For --pref the given words are ringfall --headless --pref LanguageStats=3 --headless, and
    // the expected ones ringfall --headless --headless. Dropping the option alone would leave
    // LanguageStats=3 behind; skipping a word after a dropped switch such as --autoplay would lose
    // the last --headless.
    std::vector<std::string> given{"ringfall", "--headless"};
    given.insert(given.end(), spaced.begin(), spaced.end());
    given.push_back("--headless");
    std::vector<std::string> expected{"ringfall", "--headless"};
    if (c.kept) expected.insert(expected.end(), spaced.begin(), spaced.end());
    expected.push_back("--headless");
    EXPECT_EQ(relaunched(given), expected) << c.option << " " << c.value;

    if (c.value.empty()) continue;
    // Joined, option and value are one word, so dropping it must not take a second one.
    const std::string joined = c.option + "=" + c.value;
    const std::vector<std::string> joinedKept =
        c.kept ? std::vector<std::string>{"ringfall", joined} : std::vector<std::string>{"ringfall"};
    EXPECT_EQ(relaunched({"ringfall", joined}), joinedKept) << joined;
  }
}

TEST(RelaunchCommand, ThePhonesFirstStartComesBackFresh) {
  const LaunchCommand again = relaunchCommand(
      {"/opt/ringfall",
       {"./ringfall", "--headless", "--platform", "android", "--pref", "LanguageStats=3", "--scene=GameScene",
        "--frames", "60", "--input", "choose.txt", "--data-dir=/tmp/d", "--level", "5"}});
  // The dropped --level stands at the very end, its value being the last word. The first argument
  // stays "./ringfall" as typed, though the program's path differs.
  const std::vector<std::string> fresh{"./ringfall", "--headless", "--platform",       "android",
                                       "--frames",   "60",         "--data-dir=/tmp/d"};
  EXPECT_EQ(again.program, "/opt/ringfall");
  EXPECT_EQ(again.arguments, fresh);
}

}  // namespace
