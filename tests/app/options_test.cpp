/*
 * Checks the command line parser from text to result: a line is split into words, handed to
 * parseOptions as an argument vector, and either the filled options or the error text is compared.
 * Accepted lines, refused lines and the option table each have their own tests. A result without
 * options counts as a refusal, so the tests assert that options are there before reading them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"

namespace {

// Splits on whitespace, so no test line can carry a value with a space in it. The first word
// stands where the program's name goes; an empty line therefore still passes one argument.
ParseResult parse(const std::string& line) {
  std::vector<std::string> words{"ringfall"};
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  // Pointers are taken only after the last push_back: a growing vector moves its strings, which
  // would leave earlier c_str() pointers dangling.
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  return parseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, TakeTheirValueAfterASpaceOrAnEqualsSign) {
  for (const char* line : {"--frames 60 --scene GameScene --level 3", "--frames=60 --scene=GameScene --level=3"}) {
    const ParseResult parsed = parse(line);
    ASSERT_TRUE(parsed.options) << line << ": " << parsed.error;
    EXPECT_EQ(parsed.options->frames, 60) << line;
    EXPECT_EQ(parsed.options->scene, "GameScene") << line;
    // The level has no field checked here; it arrives as a preference, so --level 3 gives the
    // single pair CurrentLevelIndex and 3. The size is asserted first because the next line
    // indexes the list.
    ASSERT_EQ(parsed.options->prefs.size(), 1u) << line;
    EXPECT_EQ(parsed.options->prefs[0], (std::pair<std::string, std::int32_t>{"CurrentLevelIndex", 3})) << line;
  }
  const ParseResult switches = parse("--headless --autoplay --help");
  ASSERT_TRUE(switches.options) << switches.error;
  EXPECT_TRUE(switches.options->headless && switches.options->autoplay && switches.options->help);
  const ParseResult scenario = parse("--headless --scenario bounce-turn");
  ASSERT_TRUE(scenario.options) << scenario.error;
  EXPECT_TRUE(scenario.options->headless);
  EXPECT_EQ(scenario.options->scene, "GameScene") << "the scenario plays in the game scene";
}

// A line that must be refused, and a fragment its error must contain. Being only a fragment, it
// leaves the rest of the message free to change.
struct Refused {
  const char* line;
  const char* says;
};
// GoogleTest finds this by argument-dependent lookup and names a failing case by its line instead
// of dumping the struct's bytes.
void PrintTo(const Refused& c, std::ostream* out) { *out << c.line; }

class RefusedLine : public testing::TestWithParam<Refused> {};

TEST_P(RefusedLine, SaysWhatIsWrong) {
  const ParseResult parsed = parse(GetParam().line);
  EXPECT_FALSE(parsed.options);
  EXPECT_NE(parsed.error.find(GetParam().says), std::string::npos) << parsed.error;
}

// Numeric limits are tried just outside: 0 and 102401 for a range of 1 to 102400, and share:10
// where 9 is the last step. Other rows leave out an option that theirs depends on. The three byte
// rows break UTF-8 differently: a byte that never occurs in it, a lead byte without its
// continuation, and an encoded surrogate.
INSTANTIATE_TEST_SUITE_P(Lines, RefusedLine,
                         testing::Values(Refused{"--headless=yes", "--headless takes no value"},
                                         Refused{"--frames", "--frames needs a value"},
                                         Refused{"--frames=-1", "--frames wants"}, Refused{"-h", "unknown option '-h'"},
                                         Refused{"frames 3", "unknown option 'frames'"},
                                         Refused{"--levels 2", "--levels needs --autoplay"},
                                         Refused{"--scenario bounce-turn", "add --headless"},
                                         Refused{"--signin maybe", "--signin wants ok, fail or cancel"},
                                         Refused{"--signin-delay 0", "--signin-delay wants"},
                                         Refused{"--platform android --bridge-fail share:10", "share:STEP (1-9)"},
                                         Refused{"--platform android --bridge-fail restart:3", "--bridge-fail wants"},
                                         Refused{"--bridge-fail share:4", "needs --platform android"},
                                         Refused{"--write-stores 0", "--write-stores wants a step from 1 to 102400"},
                                         Refused{"--write-stores 102401", "--write-stores wants a step from 1"},
                                         // Bytes that are no text would stop the summary's JSON.
                                         Refused{"--pref \xff=5", "--pref wants a key of UTF-8 text"},
                                         Refused{"--pref Best\xc3=5", "--pref wants a key of UTF-8 text"},
                                         Refused{"--pref \xed\xa0\x80=5", "--pref wants a key of UTF-8 text"}));

TEST(Options, TheGameServicesAndTheBridgeFailuresTakeTheirWords) {
  struct Case {
    const char* line;
    engine::SignInOutcome signIn;
    int delay;
    Options::BridgeFailure::Sequence sequence;
    int step;  // 0: no failure
  };
  using Sequence = Options::BridgeFailure::Sequence;
  // The empty line pins the defaults: sign-in succeeds, with a delay of 1, and no bridge failure
  // is set. A bare 4 selects step 4 of the restart sequence, while share:9 names its sequence.
  // Where the step is 0 the sequence is a filler that is not compared.
  const Case cases[] = {
      {"", engine::SignInOutcome::Ok, 1, Sequence::Restart, 0},
      {"--signin fail --signin-delay 30", engine::SignInOutcome::Fail, 30, Sequence::Restart, 0},
      {"--signin cancel --platform android --bridge-fail 4", engine::SignInOutcome::Cancel, 1, Sequence::Restart, 4},
      {"--platform android --bridge-fail share:9", engine::SignInOutcome::Ok, 1, Sequence::Share, 9},
  };
  for (const Case& c : cases) {
    const ParseResult parsed = parse(c.line);
    ASSERT_TRUE(parsed.options) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.options->signIn, c.signIn) << c.line;
    EXPECT_EQ(parsed.options->signInDelay, c.delay) << c.line;
    EXPECT_EQ(parsed.options->bridgeFail.has_value(), c.step != 0) << c.line;
    // Without a failure the optional is empty, so the two reads below must not be reached.
    if (c.step == 0) continue;
    EXPECT_EQ(parsed.options->bridgeFail->sequence, c.sequence) << c.line;
    EXPECT_EQ(parsed.options->bridgeFail->step, c.step) << c.line;
  }
}

// The table is what --help prints and what the parser knows: one entry a name.
TEST(OptionTable, NamesEachOptionOnce) {
  std::set<std::string_view> names;
  for (const OptionSpec& option : optionTable()) {
    EXPECT_TRUE(option.name.starts_with("--")) << option.name;
    // insert reports false in second when the name is already in the set, which is how a repeated
    // entry shows.
    EXPECT_TRUE(names.insert(option.name).second) << option.name << " twice";
    EXPECT_FALSE(option.help.empty()) << option.name;
    // The two leading spaces match a name set out as in the listing; a mention in running text,
    // after a single space, does not count.
    EXPECT_NE(usage().find("  " + std::string(option.name)), std::string::npos) << option.name;
  }
}

}  // namespace
