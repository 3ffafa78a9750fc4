// The executable's --check-texts over the shipped tables and the game's own scenes: one line per
// problem, each naming its language, then the summary, and an exit status that says whether
// anything was found.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "localization/language_table.h"
#include "tests/support/game_process.h"

namespace {

TEST(CheckTextsRun, EveryLineNamesALanguageAndTheSummaryCountsThem) {
  const testing_support::GameRun run = testing_support::runGame("--check-texts");
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());

  std::set<std::string> keys;
  for (const Language& language : languageTable()) keys.insert(std::string(language.key) + ": ");
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    EXPECT_TRUE(keys.count(line.substr(0, line.find(' ') + 1))) << line;
  }
  const std::size_t problems = lines.size() - 1;
  const std::string count =
      problems == 0 ? "no problems" : std::to_string(problems) + " problem" + (problems == 1 ? "" : "s");
  EXPECT_EQ(lines.back(), "check-texts: " + count + " in 30 languages (MainScene, GameScene, Game, Flappy)");
  EXPECT_EQ(run.status, problems == 0 ? 0 : 1);
}

}  // namespace
