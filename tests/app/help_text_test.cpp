/*
 * Keeps the README's option list equal to the output of --help, character for character, by
 * cutting the indented block out of the README and comparing the two.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/game_process.h"

namespace {

// The block indented by four spaces that follows the README's line naming `--help`.
std::string readmeHelpBlock() {
  std::ifstream readme(std::string(RINGFALL_SOURCE_DIR) + "/README.md");
  std::string line, block;
  bool found = false;
  while (std::getline(readme, line)) {
    if (!found) {
      found = line.find("build/ringfall --help") != std::string::npos;
      continue;
    }
    // Blank lines are skipped only before the block; once it has begun, a blank line lacks the
    // indent and ends it.
    if (line.empty() && block.empty()) continue;
    if (!line.starts_with("    ")) break;
    // Puts back the newline that getline removed, so the block can match the printed text exactly.
    block += line.substr(4) + "\n";
  }
  return block;
}

TEST(HelpText, TheReadmeListsExactlyWhatHelpPrints) {
  const testing_support::GameRun help = testing_support::runGame("--help");
  ASSERT_EQ(help.status, 0);
  const std::string block = readmeHelpBlock();
  ASSERT_FALSE(block.empty()) << "README.md has no block after the line naming build/ringfall --help";
  EXPECT_EQ(block, help.out);
}

}  // namespace
