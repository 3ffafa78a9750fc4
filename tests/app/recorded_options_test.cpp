/*
 * Feeds small scripts and command lines to the option parser and looks at what comes back: the
 * options, the script's steps, or an error. One helper writes the script to a file, names it with
 * --input and parses it together with the test's own words. A result without options carries its
 * reason as text, so the tests print that text when they fail. The last test goes the other way:
 * it turns a run's settings into words and parses those as a plain command line, so a setting lost
 * or misspelt on the way out shows up as a mismatch.
 */
#include "app/recorded_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// The file name is fixed because the error tests search for it: a script that fails on its first
// line has to be reported as "run.rec:1:".
ScriptedRun parseWith(const std::string& script, std::vector<std::string> words) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "run.rec").string();
  // The stream is a temporary, closed at the end of this statement, so the script is fully written
  // before the parser opens it.
  std::ofstream(path) << script;
  words.insert(words.begin(), {"ringfall", "--input", path});
  std::vector<const char*> argv;
  // These pointers lead into the strings of `words`, which must not change again before the parse
  // is done.
  for (const std::string& w : words) argv.push_back(w.c_str());
  return parseOptionsWithScript(static_cast<int>(argv.size()), argv.data());
}

TEST(RecordedOptions, AreAppliedBeforeTheCommandLineWhichWins) {
  const ScriptedRun parsed = parseWith(
      "option --seed=7\noption --scene=GameScene\noption --pref=BestScore=40\noption --platform=android\n"
      "option --signin=cancel\n3 click PlayButton\n",
      {"--headless", "--seed", "9", "--pref", "BestScore=41"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->seed, 9u);
  EXPECT_EQ(parsed.options->scene, "GameScene");
  EXPECT_EQ(parsed.options->platform, engine::Platform::Android);
  EXPECT_EQ(parsed.options->signIn, engine::SignInOutcome::Cancel);
  EXPECT_TRUE(parsed.options->headless);
  // Stored in order: the command line's value is the one left.
  ASSERT_EQ(parsed.options->prefs.size(), 2u);
  EXPECT_EQ(parsed.options->prefs.back().second, 41);
}

// A recording comes from someone else: it may not make the game write files, read others or
// drive itself.
TEST(RecordedOptions, MayNotWriteFilesOrChangeWhoDrivesTheRun) {
  // Each option gets a script to itself, so that the refusal of one cannot hide that another was
  // let through.
  for (const char* option : {"--data-dir=/tmp/x", "--record=/tmp/x", "--screenshot=/tmp/x.png", "--input=/etc/passwd",
                             "--autoplay", "--headless", "--frames=5", "--dump-table=/etc/passwd"}) {
    const ScriptedRun parsed = parseWith(std::string("option ") + option + "\n", {"--headless"});
    EXPECT_FALSE(parsed.options) << option;
    EXPECT_NE(parsed.error.find("a script may not set"), std::string::npos) << option << ": " << parsed.error;
  }
}

// An option line without its value would take the next word, the next option line's, for it.
TEST(RecordedOptions, WantTheirValueOnTheirOwnLine) {
  // In the first script --pref could swallow "--seed=7" from the line below. In the other two the
  // option ends the script, and as the command line comes after a script's options, the word at
  // risk there is one of the command line's.
  for (const char* script : {"option --pref\noption --seed=7\n", "option --seed\n", "option --pref\n"}) {
    const ScriptedRun parsed = parseWith(script, {"--headless"});
    EXPECT_FALSE(parsed.options) << script;
    EXPECT_NE(parsed.error.find("run.rec: option --"), std::string::npos) << script << ": " << parsed.error;
    EXPECT_NE(parsed.error.find("wants its value after '='"), std::string::npos) << script << ": " << parsed.error;
  }
}

// The script is read once, with the options, and handed on: a pipe has nothing left for a
// second read.
TEST(RecordedOptions, HandTheScriptOnWithTheOptions) {
  const ScriptedRun parsed = parseWith("option --seed=7\n3 click PlayButton\n", {"--headless"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  ASSERT_TRUE(parsed.script);
  // The option line is no step: of the two lines, the click is the one counted.
  ASSERT_EQ(parsed.script->steps.size(), 1u);
  EXPECT_EQ(parsed.script->steps[0].name, "PlayButton");
  // Without --input there is no script to hand on. The temporary vector lives until the whole
  // expression is done, so argv stays valid during the parse.
  EXPECT_FALSE(parseOptionsWithScript(1, std::vector<const char*>{"ringfall"}.data()).script);
}

TEST(RecordedOptions, NameTheRecordingWhenTheyAreWrong) {
  // This line reads well as a script and fails on the option's value, so the message names the
  // recording and the command line together. The misspelt action below fails while the script is
  // read, and so has a line number.
  const ScriptedRun bad = parseWith("option --platform=amiga\n", {});
  ASSERT_FALSE(bad.options);
  EXPECT_NE(bad.error.find("run.rec with the command line: --platform wants desktop or android"), std::string::npos)
      << bad.error;
  const ScriptedRun unreadable = parseWith("3 klick A\n", {});
  ASSERT_FALSE(unreadable.options);
  EXPECT_NE(unreadable.error.find("run.rec:1: unknown action"), std::string::npos) << unreadable.error;
}

TEST(RecordedOptions, OfARunReadBackAsTheRunsOptions) {
  Options options;
  options.platform = engine::Platform::Android;
  options.signIn = engine::SignInOutcome::Fail;
  options.signInDelay = 4;
  options.bridgeFail = Options::BridgeFailure{Options::BridgeFailure::Sequence::Share, 3};
  // Seed, scene, language and preferences come from the second argument, the rest from `options`,
  // whose own seed and scene are left untouched here. Seed 11 in the parsed result therefore shows
  // which of the two was written.
  const std::vector<std::string> words =
      recordedOptions(options, {11, "Flappy", engine::SystemLanguage::Korean, {{"BestScore", -2}}});
  // The recorded words hold no program name, which the parser expects first.
  std::vector<const char*> argv{"ringfall"};
  for (const std::string& w : words) argv.push_back(w.c_str());
  const ParseResult parsed = parseOptions(static_cast<int>(argv.size()), argv.data());
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->seed, 11u);
  EXPECT_EQ(parsed.options->scene, "Flappy");
  EXPECT_EQ(parsed.options->platform, engine::Platform::Android);
  EXPECT_EQ(parsed.options->deviceLanguage, engine::SystemLanguage::Korean);
  EXPECT_EQ(parsed.options->signIn, engine::SignInOutcome::Fail);
  EXPECT_EQ(parsed.options->signInDelay, 4);
  ASSERT_TRUE(parsed.options->bridgeFail);
  EXPECT_EQ(parsed.options->bridgeFail->sequence, Options::BridgeFailure::Sequence::Share);
  EXPECT_EQ(parsed.options->bridgeFail->step, 3);
  // The negative value shows that a minus sign after the '=' survives the round trip.
  EXPECT_EQ(parsed.options->prefs, (std::vector<std::pair<std::string, std::int32_t>>{{"BestScore", -2}}));
}

}  // namespace
