#pragma once

#include <string>

namespace testing_support {

// One run of the game executable (RINGFALL_EXE, else ./ringfall) with what it wrote on its
// standard output and standard error.
struct GameRun {
  int status = -1;  // exit status, -1 when the process did not exit normally
  std::string out;
  std::string err;
};

GameRun runGame(const std::string& args);
// The same through bash, for arguments that need it, such as --input <(printf ...).
GameRun runGameInBash(const std::string& args);
// The same, started through `wrapper` (a command that runs the one after it: "timeout 60",
// "setpriv --reuid=65534 ...").
GameRun runGame(const std::string& args, const std::string& wrapper);

}  // namespace testing_support
