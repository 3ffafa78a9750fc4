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
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace engine::bridge {
namespace {

// How long a launcher that was told to stand down gets to go, and then, killed, to be gone.
constexpr int kStandDownMs = 2000;

// The launcher of the start that is arranged and not yet made, one for the process as the
// alarm service keeps one alarm for the launch intent. Its socket stays open until this process
// ends or a later alarm replaces it: its closing by the kernel is how the launcher learns that
// the game is gone.
struct PendingStart {
  int socket = -1;
  pid_t launcher = -1;
};
PendingStart& pendingStart() {
  static PendingStart start;
  return start;
}

// What a launcher reads from the game: the game is ending, or the launcher is no longer wanted.
constexpr char kEnding = 'e';
constexpr char kStandDown = 's';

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

// One read of the socket: its bytes say the game is ending or that a later alarm took this
// one's place (the launcher then ends at once), its closing says the game is gone.
void readNews(int watch, GameState& game) {
  char bytes[16];
  const ssize_t got = read(watch, bytes, sizeof bytes);
  for (ssize_t i = 0; i < got; ++i) {
    if (bytes[i] == kStandDown) _exit(0);
    if (bytes[i] == kEnding) game.ending = true;
  }
  if (got == 0 || (got < 0 && errno != EINTR)) game.gone = true;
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

// Reads what is left on the game's end of a launcher's socket until the launcher's end closes,
// which happens when the launcher is gone; false when `ms` went by first.
bool waitUntilGone(int socket, int ms) {
  const auto steadyMs = [] {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  };
  const std::int64_t deadline = steadyMs() + ms;
  for (std::int64_t left = ms; left > 0; left = deadline - steadyMs()) {
    pollfd news{socket, POLLIN, 0};
    const int ready = poll(&news, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char bytes[16];
    const ssize_t got = read(socket, bytes, sizeof bytes);
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) return true;
  }
  return false;
}

// A later alarm for the same intent replaces this one: the launcher is told to stand down (or,
// deaf to that, killed) and waited for, so that it never starts a second game.
void callOff(PendingStart& start) {
  send(start.socket, &kStandDown, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  bool gone = waitUntilGone(start.socket, kStandDownMs);
  if (!gone && start.launcher > 0) {
    kill(start.launcher, SIGKILL);
    gone = waitUntilGone(start.socket, kStandDownMs);
  }
  if (!gone)
    log::error("alarm: the launcher of the replaced alarm (process " + std::to_string(start.launcher) +
               ") did not end");
  close(start.socket);
  start = {};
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
    const pid_t launcher = fork();
    if (launcher == 0) {
      close(gameEnd);
      runLauncher(watch, triggerWallMs, command_.program.c_str(), argv.data());
    }
    // The game learns the launcher's id through the socket, to end it if it must.
    const bool told = launcher > 0 && write(watch, &launcher, sizeof launcher) == sizeof launcher;
    _exit(told ? 0 : 1);
  }
  if (watch >= 0) close(watch);
  int status = 0;
  while (middle > 0 && waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  pid_t launcher = -1;
  if (middle < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      recv(gameEnd, &launcher, sizeof launcher, MSG_DONTWAIT) != sizeof launcher) {
    close(gameEnd);
    log::error("alarm: could not start the launcher process");
    return false;
  }
  PendingStart& pending = pendingStart();
  if (pending.socket >= 0) {
    callOff(pending);
    log::info("alarm: the start arranged before gives way to this alarm's");
  }
  pending = {gameEnd, launcher};
  return true;
}

void ProcessLauncher::processEnding() {
  const PendingStart& pending = pendingStart();
  if (pending.socket >= 0) send(pending.socket, &kEnding, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace engine::bridge
