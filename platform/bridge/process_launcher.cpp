#include "platform/bridge/process_launcher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace engine::bridge {
namespace {

// The game's ends of the launchers' sockets. They stay open until this process ends: their
// closing by the kernel is how a launcher learns that the game is gone.
std::vector<int>& heldUntilExit() {
  static std::vector<int> ends;
  return ends;
}

// What follows runs in the launcher process, forked from a game that may have threads: only
// async-signal-safe calls until exec.

std::int64_t wallNowMs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void say(std::string_view line) {
  const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  (void)written;  // nowhere to report a failed report
}

// The started game gets default signal handling, not what the old one had set up or blocked.
void resetSignals() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal != SIGKILL && signal != SIGSTOP) sigaction(signal, &standard, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

struct GameState {
  bool ending = false;
  bool gone = false;
};

// One read of the socket: bytes say the game is ending, its closing says it is gone.
void readNews(int watch, GameState& game) {
  char bytes[16];
  const ssize_t got = read(watch, bytes, sizeof bytes);
  if (got > 0)
    game.ending = true;
  else if (got == 0 || errno != EINTR)
    game.gone = true;
}

[[noreturn]] void runLauncher(int watch, std::int64_t triggerWallMs, const char* program, char* const* argv) {
  resetSignals();
  close_range(3, static_cast<unsigned>(watch) - 1, 0);
  close_range(static_cast<unsigned>(watch) + 1, ~0u, 0);

  GameState game;
  for (std::int64_t left = triggerWallMs - wallNowMs(); left > 0; left = triggerWallMs - wallNowMs()) {
    const int waitMs = static_cast<int>(std::min<std::int64_t>(left, INT_MAX));
    if (game.gone) {
      const timespec pause{waitMs / 1000, (waitMs % 1000) * 1000000L};
      nanosleep(&pause, nullptr);
      continue;
    }
    pollfd news{watch, POLLIN, 0};
    if (poll(&news, 1, waitMs) > 0) readNews(watch, game);
  }
  if (!game.gone && !game.ending) {
    say("[info] alarm: the game is still running and takes the launch intent itself; nothing started\n");
    _exit(0);
  }
  while (!game.gone) readNews(watch, game);
  execv(program, argv);
  say("[error] alarm: could not start the game again\n");
  _exit(127);
}

}  // namespace

bool ProcessLauncher::schedule(std::int64_t triggerWallMs) {
  if (command_.program.empty() || command_.arguments.empty()) {
    log::error("alarm: no command to start the game again with");
    return false;
  }
  std::vector<char*> argv;
  for (std::string& argument : command_.arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    log::error("alarm: no socket to watch the game with");
    return false;
  }
  // Above the standard streams, so that closing everything from 3 up spares only this one.
  const int watch = fcntl(ends[1], F_DUPFD_CLOEXEC, 3);
  close(ends[1]);
  const int gameEnd = ends[0];

  const pid_t middle = watch < 0 ? -1 : fork();
  if (middle == 0) {
    // In a session of its own, the launcher outlives this process and its terminal.
    setsid();
    if (fork() == 0) {
      close(gameEnd);
      runLauncher(watch, triggerWallMs, command_.program.c_str(), argv.data());
    }
    _exit(0);
  }
  if (watch >= 0) close(watch);
  if (middle < 0) {
    close(gameEnd);
    log::error("alarm: could not start the launcher process");
    return false;
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  heldUntilExit().push_back(gameEnd);
  return true;
}

void ProcessLauncher::processEnding() {
  for (int end : heldUntilExit()) send(end, "e", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace engine::bridge
