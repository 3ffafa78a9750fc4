#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The benchmarks' runs of the game (or the floor program) as processes of their own.
namespace bench {

// The game beside the benchmark (build/ringfall), or RINGFALL_EXE.
std::filesystem::path gameExecutable();

struct ChildRun {
  std::string out;  // standard output
  std::string log;  // standard error
  long peakKb = 0;
  bool ok = false;
};

// Starts `exe` with `args` and watches its memory's high-water mark until it ends (the kernel's
// figure for a child starts from this large process's, so it is read from the child itself).
// Its standard error goes to `logFile`. On a display (`onDisplay`) the window is a real one;
// else SDL's offscreen driver stands in. Sound goes to OpenAL's null driver, and the shading
// probe is off unless `extraEnvironment` ("NAME=value" entries) turns it on.
ChildRun runGame(const std::filesystem::path& exe, std::vector<std::string> args, const std::filesystem::path& logFile,
                 bool onDisplay = false, const std::vector<std::string>& extraEnvironment = {});

}  // namespace bench
