#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/bridge/process_launcher.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::bridge::ProcessLauncher;
namespace fs = std::filesystem;

std::int64_t wallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string contents(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits, generously, for a file to appear with a whole line in it.
bool waitForLine(const fs::path& file, const std::string& fragment = "") {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string text = contents(file);
    if (!text.empty() && text.back() == '\n' && text.find(fragment) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The scheduling side runs in a child process, as the game does, so that the test's own
// process never counts as the one the launcher waits for.
int inChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

ProcessLauncher shellCommand(const std::string& script) { return ProcessLauncher({"/bin/sh", {"sh", "-c", script}}); }

TEST(ProcessLauncher, StartsTheCommandAtTheTriggerTimeAfterTheSchedulingProcessHasEnded) {
  testing_support::TempDir dir;
  const fs::path done = dir.path() / "relaunched";
  const int status = inChild([&] {
    ProcessLauncher launcher = shellCommand("echo relaunched > '" + done.string() + "'");
    if (!launcher.schedule(wallMs() + 200)) _exit(1);
  });
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(waitForLine(done));
  EXPECT_EQ(contents(done), "relaunched\n");
}

TEST(ProcessLauncher, AnEndingProcessIsWaitedForBeforeTheStart) {
  testing_support::TempDir dir;
  const fs::path gone = dir.path() / "gone";
  const fs::path done = dir.path() / "relaunched";
  inChild([&] {
    ProcessLauncher launcher = shellCommand("if [ -e '" + gone.string() +
                                            "' ]; then echo after; else echo before; fi > '" + done.string() + "'");
    if (!launcher.schedule(wallMs() + 100)) _exit(1);
    launcher.processEnding();
    // Still here when the alarm goes off: the start must wait for this process's end.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    std::ofstream(gone) << "bye\n";
  });
  ASSERT_TRUE(waitForLine(done));
  EXPECT_EQ(contents(done), "after\n");
}

TEST(ProcessLauncher, AGameThatKeepsRunningTakesTheAlarmItselfAndNothingStarts) {
  testing_support::TempDir dir;
  const fs::path errors = dir.path() / "stderr";
  const fs::path done = dir.path() / "relaunched";
  inChild([&] {
    // The launcher reports on the standard error it shares with the game.
    const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, STDERR_FILENO);
    close(file);
    ProcessLauncher launcher = shellCommand("echo relaunched > '" + done.string() + "'");
    if (!launcher.schedule(wallMs() + 100)) _exit(1);
    // Running, not ending, until the launcher has decided.
    if (!waitForLine(errors, "still running")) _exit(2);
  });
  EXPECT_NE(contents(errors).find("the game is still running"), std::string::npos) << contents(errors);
  EXPECT_FALSE(fs::exists(done));
}

// Everything written to the standard output of `body` and of whatever it leaves behind, read
// until the last of them has closed it.
std::string outputOfAllThatRuns(const std::function<void()>& body) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
    close(ends[1]);
    body();
    _exit(0);
  }
  close(ends[1]);
  std::string out;
  char bytes[256];
  for (ssize_t got; (got = read(ends[0], bytes, sizeof bytes)) != 0;) {
    if (got > 0)
      out.append(bytes, static_cast<std::size_t>(got));
    else if (errno != EINTR)
      break;
  }
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return out;
}

// As on the phone, an alarm for the same intent replaces the pending one: one start, not two.
TEST(ProcessLauncher, ALaterAlarmReplacesThePendingStart) {
  const std::string out = outputOfAllThatRuns([] {
    ProcessLauncher launcher = shellCommand("echo started");
    if (!launcher.schedule(wallMs() + 150) || !launcher.schedule(wallMs() + 200)) _exit(1);
  });
  EXPECT_EQ(out, "started\n");
}

TEST(ProcessLauncher, NothingToStartIsRefused) {
  ProcessLauncher launcher({"", {}});
  EXPECT_FALSE(launcher.schedule(wallMs()));
}

}  // namespace
