#pragma once

#include <string>

namespace testing_support {

// One run of the game executable (RINGFALL_EXE, else ./ringfall) with its standard output;
// standard error is discarded.
struct GameRun {
  int status = -1;  // exit status, -1 when the process did not exit normally
  std::string out;
};

GameRun runGame(const std::string& args);

}  // namespace testing_support
