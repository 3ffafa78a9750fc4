/*
 * Runs the game executable through the shell and returns its output, error text and exit status.
 * RINGFALL_EXE names the executable, with ./ringfall in the current directory as the default.
 * Arguments and wrapper are pasted into the command line unquoted, so the shell splits and expands
 * them; the bash form quotes the whole line once and leaves that to bash.
 */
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

namespace {

std::string exePath() {
  const char* exe = std::getenv("RINGFALL_EXE");
  return exe ? exe : "./ringfall";
}

// Runs a shell command line, its standard error taken aside.
GameRun runCommand(const std::string& commandLine) {
  GameRun run;
  // Standard error goes to a file of its own, read once the process is gone.
  std::string errFile = (std::filesystem::temp_directory_path() / "ringfall-stderr-XXXXXX").string();
  const int fd = ::mkstemp(errFile.data());
  if (fd < 0) return run;
  ::close(fd);
  const std::string command = commandLine + " 2>" + errFile;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int raw = pclose(pipe);
    // A normal exit of the shell gives its code, 0 to 255; an end by signal gives -1, which no
    // exit code can equal.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  }
  std::filesystem::remove(errFile);
  return run;
}

std::string singleQuoted(const std::string& text) {
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // opens them again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

GameRun runGame(const std::string& args) { return runCommand(exePath() + " " + args); }

GameRun runGame(const std::string& args, const std::string& wrapper) {
  return runCommand((wrapper.empty() ? "" : wrapper + " ") + exePath() + " " + args);
}

GameRun runGameInBash(const std::string& args) { return runCommand("bash -c " + singleQuoted(exePath() + " " + args)); }

}  // namespace testing_support
