#include "tests/support/process_table.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace testing_support {
namespace {

// A process that ends while its command line is read leaves the read failing (ESRCH), which a
// stream reports by throwing; plain reads just stop, and the process counts as gone.
std::string readWhole(const std::filesystem::path& file) {
  std::string raw;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return raw;
  char chunk[4096];
  for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) raw.append(chunk, static_cast<std::size_t>(got));
  ::close(fd);
  return raw;
}

std::vector<std::string> commandLineOf(const std::filesystem::path& processFolder) {
  const std::string raw = readWhole(processFolder / "cmdline");
  std::vector<std::string> words;
  for (std::size_t start = 0; start < raw.size();) {
    const std::size_t end = std::min(raw.find('\0', start), raw.size());
    words.push_back(raw.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace

pid_t startGame(const std::vector<std::string>& arguments, const std::filesystem::path& out,
                const std::filesystem::path& err) {
  const char* exe = std::getenv("RINGFALL_EXE");
  const std::string program = exe ? exe : "./ringfall";
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFile < 0 || errFile < 0) _exit(126);
    dup2(outFile, STDOUT_FILENO);
    dup2(errFile, STDERR_FILENO);
    close(outFile);
    close(errFile);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  return child;
}

int waitForExit(pid_t process) {
  int status = 0;
  while (waitpid(process, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<pid_t> processesWith(const std::vector<std::string>& arguments) {
  std::vector<pid_t> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    const std::vector<std::string> words = commandLineOf(entry.path());
    const bool holdsAll = std::all_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
      return std::find(words.begin(), words.end(), argument) != words.end();
    });
    if (!words.empty() && holdsAll) found.push_back(static_cast<pid_t>(std::stol(name)));
  }
  return found;
}

bool waitUntilNoneWith(const std::string& argument, std::chrono::seconds limit) {
  // A process in the middle of exec shows an empty command line for a moment, so a launcher
  // that is starting the game can seem gone: none must be seen for a while in a row.
  constexpr int kQuietChecks = 10;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (int quiet = 0; quiet < kQuietChecks;) {
    quiet = processesWith({argument}).empty() ? quiet + 1 : 0;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

KillLeftOvers::~KillLeftOvers() {
  for (pid_t process : processesWith({argument_})) kill(process, SIGKILL);
}

}  // namespace testing_support
