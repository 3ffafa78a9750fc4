#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Starts the game executable (RINGFALL_EXE, else ./ringfall) with `arguments`, its standard
// output and error going to the two files; -1 when it could not be started.
pid_t startGame(const std::vector<std::string>& arguments, const std::filesystem::path& out,
                const std::filesystem::path& err);
// Waits for a process started by startGame; its exit status, -1 when it did not exit normally.
int waitForExit(pid_t process);

// The processes whose command line holds every one of `arguments`, as /proc shows them now.
std::vector<pid_t> processesWith(const std::vector<std::string>& arguments);
// Waits until no process's command line holds `argument` (none seen for 0.2 s in a row); false
// when `limit` ran out first.
bool waitUntilNoneWith(const std::string& argument, std::chrono::seconds limit);

// Kills, at the end of a test, the processes a run left behind: those whose command line holds
// `argument` (a folder unique to the test).
class KillLeftOvers {
 public:
  explicit KillLeftOvers(std::string argument) : argument_(std::move(argument)) {}
  ~KillLeftOvers();
  KillLeftOvers(const KillLeftOvers&) = delete;
  KillLeftOvers& operator=(const KillLeftOvers&) = delete;

 private:
  std::string argument_;
};

}  // namespace testing_support
