#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace soak {

// The variables every game run of the soak gets: no display, no sound device.
std::vector<std::string> gameEnvironment();

// A line of the game's log that says something went wrong.
bool isProblemLine(const std::string& line);

struct FinishedRun {
  bool started = false;
  int status = -1;  // as waitpid gives it
  std::string out;
  std::vector<std::string> errLines;
};

// Runs the game to its end; one that outlives `timeout` is killed.
FinishedRun runToEnd(const std::string& exe, const std::vector<std::string>& args, const std::vector<std::string>& env,
                     std::chrono::seconds timeout);

// The last line of standard error, or "(none)", for fault texts.
std::string lastLine(const FinishedRun& run);

}  // namespace soak
