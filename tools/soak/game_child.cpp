/*
 * Starts a child process with posix_spawn, reads its two output streams through pipes and reaps
 * it. pump is the one place that reads: waitForLine, readUntil and finish loop on it, so both
 * pipes keep draining while a caller waits. pid_ stays -1 when the start failed, and status_ is
 * set once finish has reaped the process; kill, finish and the destructor test both before they
 * signal, since the system may give a reaped pid to another process.
 */
#include "tools/soak/game_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "tools/soak/store_turn.h"

extern char** environ;

namespace soak {
namespace {

// This process's environment with `extra` ("NAME=value") put over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
  std::vector<std::string> result;
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // With A=1 inherited and A=2 in extra, the inherited entry is dropped, so the child does not
    // get two values for one name.
    const bool replaced =
        std::any_of(extra.begin(), extra.end(), [&](const std::string& e) { return nameOf(e) == nameOf(text); });
    if (!replaced) result.push_back(text);
  }
  result.insert(result.end(), extra.begin(), extra.end());
  return result;
}

// The pointers lead into the strings' own buffers, so texts must stay alive and unchanged until
// the spawn is done; the closing null marks the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

GameChild::GameChild(const std::string& exe, const std::vector<std::string>& args,
                     const std::vector<std::string>& env) {
  int errPipe[2], outPipe[2];
  // Close-on-exec keeps these ends out of children that other threads spawn, which would otherwise
  // hold the pipe open after this game ends. adddup2 gives the child copies on 1 and 2 without the
  // flag.
  if (::pipe2(errPipe, O_CLOEXEC) != 0) return;
  if (::pipe2(outPipe, O_CLOEXEC) != 0) {
    ::close(errPipe[0]);
    ::close(errPipe[1]);
    return;
  }
  std::vector<std::string> argTexts{exe};
  argTexts.insert(argTexts.end(), args.begin(), args.end());
  std::vector<std::string> envTexts = environmentWith(env);
  std::vector<char*> argv = pointersTo(argTexts);
  std::vector<char*> envp = pointersTo(envTexts);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  startedAt_ = Clock::now();
  {
    const std::lock_guard<std::mutex> guard(storeTurn());
    // posix_spawn returns an error number and may leave pid_ undefined on failure, so it is put
    // back to -1, which started() reads as not started.
    if (::posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  }
  // The parent must close its own write ends, or reading would never reach the end of the streams.
  posix_spawn_file_actions_destroy(&actions);
  ::close(errPipe[1]);
  ::close(outPipe[1]);
  errFd_ = errPipe[0];
  outFd_ = outPipe[0];
}

GameChild::~GameChild() {
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (errFd_ >= 0) ::close(errFd_);
  if (outFd_ >= 0) ::close(outFd_);
}

// Keeps an unfinished line in partial_ until its newline comes: a chunk ending in "tw" and a next
// one starting with "o" and a newline give the single line "two".
void GameChild::takeErr(const char* data, std::size_t size) {
  partial_.append(data, size);
  for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
    errLines_.push_back(partial_.substr(0, end));
    partial_.erase(0, end + 1);
  }
}

bool GameChild::pump(std::chrono::milliseconds timeout) {
  pollfd fds[2] = {{errFd_, POLLIN, 0}, {outFd_, POLLIN, 0}};
  if (errFd_ < 0 && outFd_ < 0) return false;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::max(timeout, {}));
  timespec wait{static_cast<time_t>(ns.count() / 1000000000), static_cast<long>(ns.count() % 1000000000)};
  if (::ppoll(fds, 2, &wait, nullptr) < 0) return errno == EINTR;
  char buffer[8192];
  for (int i = 0; i < 2; ++i) {
    // A closed pipe may report POLLHUP without POLLIN; the read then returns 0 and the descriptor
    // is closed below.
    if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
    if (n > 0) {
      if (i == 0)
        takeErr(buffer, static_cast<std::size_t>(n));
      else
        out_.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    ::close(fds[i].fd);
    (i == 0 ? errFd_ : outFd_) = -1;
  }
  // A last line without a newline is complete once the stream has ended.
  if (errFd_ < 0 && !partial_.empty()) {
    errLines_.push_back(partial_);
    partial_.clear();
  }
  return errFd_ >= 0 || outFd_ >= 0;
}

bool GameChild::waitForLine(const std::function<bool(const std::string&)>& wanted, Clock::time_point deadline) {
  for (;;) {
    // linesSeen_ lasts across calls, so a line is offered once and a later call goes on behind the
    // match.
    for (; linesSeen_ < errLines_.size(); ++linesSeen_) {
      if (wanted(errLines_[linesSeen_])) {
        ++linesSeen_;
        return true;
      }
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    if (!pump(std::min(left, std::chrono::milliseconds(100)))) {
      // The pump that closed the pipes may have added last lines, so the wait ends only when those
      // have been looked at too.
      if (linesSeen_ == errLines_.size()) return false;
    }
  }
}

void GameChild::readUntil(Clock::time_point until) {
  for (;;) {
    const auto left = until - Clock::now();
    if (left <= Clock::duration::zero()) return;
    // Sub-millisecond waits matter here: a kill's moment is chosen to the microsecond.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left);
    // pump waits whole milliseconds: with 2.7 ms left it may wait 2, and the last 0.7 pass here
    // without reading.
    if (ms.count() == 0) {
      pollfd none{};
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left);
      timespec wait{0, static_cast<long>(ns.count())};
      ::ppoll(&none, 0, &wait, nullptr);
      return;
    }
    if (!pump(ms)) {
      // Both pipes are closed: nothing more to read, just let the time pass.
      std::this_thread::sleep_for(left);
      return;
    }
  }
}

void GameChild::kill() {
  if (pid_ > 0 && !status_) ::kill(pid_, SIGKILL);
}

int GameChild::finish(Clock::time_point deadline) {
  if (status_) return *status_;
  if (pid_ <= 0) return -1;
  bool killed = false;
  // Reading comes before waitpid because a game blocked on a full pipe would never exit. Past the
  // deadline it is killed once, and five more seconds are allowed to drain what it wrote.
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 && !killed) {
      ::kill(pid_, SIGKILL);
      killed = true;
      deadline = Clock::now() + std::chrono::seconds(5);
    } else if (left.count() <= 0) {
      // A process the game started still holds the pipes; what the game wrote is read.
      break;
    }
    if (!pump(std::clamp(left, std::chrono::milliseconds(1), std::chrono::milliseconds(200)))) break;
  }
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  status_ = status;
  return status;
}

bool killedBySigkill(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

std::string describeStatus(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status))
    return std::string("signal ") + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
  // A game that never started has status -1, neither an exit nor a signal, and reads "status -1".
  return "status " + std::to_string(status);
}

}  // namespace soak
