/*
 * Runs the game as a separate process with `--dump-table` on CSV files written to a temporary
 * folder, and checks its exit status and standard output. A readable table comes out as one line
 * of JSON in which each cell is a pair of type and value. An unreadable path must give a failing
 * status and no output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;
using testing_support::runGame;

TEST(DumpTable, PrintsTheTableAsTheGameReadsIt) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "texts.csv").string();
  // The unnamed stream closes at the end of this statement, so the whole file is on disk before
  // the game starts. Binary mode keeps the `\r\n` breaks as written.
  std::ofstream(path, std::ios::binary) << "en,ja,n\r\n"
                                           "\"Play, now\",\xe3\x81\xaf\xe3\x81\x98\xe3\x82\x81\xe3\x82\x8b,007\r\n"
                                           ",skipped\r\n"
                                           "Back\\n,\"\",1.5\r\n"
                                           "Far,x,inf\r\n";
  const testing_support::GameRun run = runGame("--dump-table " + path);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
  // The row with an empty first cell is missing here, "007" has become the integer 7, and the
  // backslash before the "n" is gone. Infinity is given as a string because JSON has no number for
  // it.
  const json expected = json::parse(R"([
    {"en": ["text", "Play, now"], "ja": ["text", "はじめる"], "n": ["int", 7]},
    {"en": ["text", "Backn"], "ja": ["text", ""], "n": ["float", 1.5]},
    {"en": ["text", "Far"], "ja": ["text", "x"], "n": ["float", "inf"]}
  ])");
  EXPECT_EQ(json::parse(run.out), expected);
}

TEST(DumpTable, FloatsKeepTheirShortestSpelling) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "numbers.csv").string();
  std::ofstream(path, std::ios::binary) << "v\n0.1\n";
  const testing_support::GameRun run = runGame("--dump-table " + path);
  ASSERT_EQ(run.status, 0);
  // The raw text is compared, since parsing would hide the spelling: 0.1 held as a float and
  // widened to double prints as 0.10000000149011612.
  EXPECT_EQ(run.out, "[{\"v\":[\"float\",0.1]}]\n");
}

TEST(DumpTable, AFileThatCannotBeReadFails) {
  testing_support::TempDir dir;
  // The second path is the folder itself, which exists but is no file.
  for (const std::string& path : {(dir.path() / "missing.csv").string(), dir.path().string()}) {
    const testing_support::GameRun run = runGame("--dump-table " + path);
    EXPECT_NE(run.status, 0) << path;
    EXPECT_TRUE(run.out.empty()) << path;
  }
}

}  // namespace
