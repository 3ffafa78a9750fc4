#include "tests/support/game_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_support {

GameRun runGame(const std::string& args) { return runGame(args, ""); }

GameRun runGame(const std::string& args, const std::string& wrapper) {
  GameRun run;
  // Standard error goes to a file of its own, read once the process is gone.
  std::string errFile = (std::filesystem::temp_directory_path() / "ringfall-stderr-XXXXXX").string();
  const int fd = ::mkstemp(errFile.data());
  if (fd < 0) return run;
  ::close(fd);
  const char* exe = std::getenv("RINGFALL_EXE");
  const std::string command =
      (wrapper.empty() ? "" : wrapper + " ") + std::string(exe ? exe : "./ringfall") + " " + args + " 2>" + errFile;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  }
  std::filesystem::remove(errFile);
  return run;
}

}  // namespace testing_support
