/*
 * Runs a program as a child process and collects its two output streams, its peak memory and
 * whether it succeeded. Both streams go to files that are read back once the child has been
 * reaped, so no pipe can fill up and stall it. Meanwhile the parent polls the child's entry in
 * /proc.
 */
#include "child_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

namespace bench {

std::filesystem::path gameExecutable() {
  if (const char* exe = std::getenv("RINGFALL_EXE")) return exe;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Two levels up: build/bench/x gives build/ringfall. If the link can't be read, the path is just
  // "ringfall", relative to the working directory.
  return self.parent_path().parent_path() / "ringfall";
}

namespace {

long highWaterKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // stol skips the padding and stops before the unit. An exited child not yet reaped has no such
    // line and gives 0, which the caller's max ignores.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// Variables the run sets itself, left out of the benchmark's own environment.
bool setByTheRun(const char* entry) {
  // The "=" makes only the whole name match.
  for (const char* name : {"SDL_VIDEODRIVER=", "ALSOFT_DRIVERS=", "RINGFALL_SHADING="}) {
    if (std::strncmp(entry, name, std::strlen(name)) == 0) return true;
  }
  return false;
}

}  // namespace

ChildRun runGame(const std::filesystem::path& exe, std::vector<std::string> args, const std::filesystem::path& logFile,
                 bool onDisplay, const std::vector<std::string>& extraEnvironment) {
  ChildRun run;
  const std::filesystem::path outFile = logFile.string() + ".out";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> env{"ALSOFT_DRIVERS=null"};
  if (!onDisplay) env.emplace_back("SDL_VIDEODRIVER=offscreen");
  env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
  // With a display, an inherited SDL_VIDEODRIVER is still dropped, so SDL picks its own driver.
  for (char** e = environ; *e; ++e) {
    if (!setByTheRun(*e)) env.emplace_back(*e);
  }
  args.insert(args.begin(), exe.string());
  // These point into the strings of args and env, so neither vector may change until the spawn.
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  for (std::string& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  for (;;) {
    run.peakKb = std::max(run.peakKb, highWaterKb(pid));
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return run;
    usleep(2000);
  }
  // Death by a signal also leaves ok false, yet both texts are still read.
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::ifstream log(logFile);
  run.log.assign(std::istreambuf_iterator<char>(log), {});
  std::ifstream out(outFile);
  run.out.assign(std::istreambuf_iterator<char>(out), {});
  return run;
}

}  // namespace bench
