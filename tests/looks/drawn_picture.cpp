/*
 * Turns options and an optional input script into one run of the game, then reads back the
 * screenshot it wrote.
 */
#include "tests/looks/drawn_picture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace looks {

Picture shoot(const std::string& options, const std::string& script) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "frame.png").string();
  std::string args = options + " --data-dir " + dir.path().string() + " --screenshot " + path;
  if (!script.empty()) {
    const std::string scriptPath = (dir.path() / "input.txt").string();
    std::ofstream(scriptPath) << script;
    args += " --input " + scriptPath;
  }
  const testing_support::GameRun run = testing_support::runGame(args);
  // ADD_FAILURE marks the test as failed but lets it go on, so callers must cope with an empty
  // picture before reading pixels.
  if (run.status != 0) {
    ADD_FAILURE() << "ringfall " << args << " exited with " << run.status << ":\n" << run.err;
    return {};
  }
  return testing_support::readPicture(path);
}

}  // namespace looks
