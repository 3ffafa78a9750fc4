#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace soak {

// One run of the game executable whose standard error comes back line by line while it runs and
// whose standard output is kept whole. Lines written before a kill are all read: the pipe keeps
// them after the process is gone.
class GameChild {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts `exe` with `args` and the variables of `env` ("NAME=value") added to this process's.
  GameChild(const std::string& exe, const std::vector<std::string>& args, const std::vector<std::string>& env);
  ~GameChild();
  GameChild(const GameChild&) = delete;
  GameChild& operator=(const GameChild&) = delete;

  bool started() const { return pid_ > 0; }
  Clock::time_point startedAt() const { return startedAt_; }

  // Reads standard error until a line satisfies `wanted` (true), the process closes it, or
  // `deadline` passes (false both).
  bool waitForLine(const std::function<bool(const std::string&)>& wanted, Clock::time_point deadline);
  // Reads what comes until `until`.
  void readUntil(Clock::time_point until);

  void kill();
  // Reads everything to the end and reaps the process; kills it first when it outlives
  // `deadline`. The status as waitpid gives it.
  int finish(Clock::time_point deadline);

  const std::vector<std::string>& errLines() const { return errLines_; }
  const std::string& out() const { return out_; }

 private:
  // Reads what is there within `timeout`; false once both pipes are closed.
  bool pump(std::chrono::milliseconds timeout);
  void takeErr(const char* data, std::size_t size);

  pid_t pid_ = -1;
  int errFd_ = -1;
  int outFd_ = -1;
  Clock::time_point startedAt_;
  std::string partial_;
  std::vector<std::string> errLines_;
  std::size_t linesSeen_ = 0;
  std::string out_;
  std::optional<int> status_;
};

// True when the waitpid status says the process ended by SIGKILL.
bool killedBySigkill(int status);
// True when it says the process exited with `code`.
bool exitedWith(int status, int code);
// "exit 3", "signal 9".
std::string describeStatus(int status);

}  // namespace soak
