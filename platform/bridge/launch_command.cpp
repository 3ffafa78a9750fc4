/*
 * Keeps how this process was started in one function-local static, so that a later launch can
 * repeat it. rememberLaunch fills that record and launchCommand returns a reference to it, so a
 * new rememberLaunch shows through references already held. withoutOption edits its own copy and
 * leaves the record as it was.
 */
#include "platform/bridge/launch_command.h"

#include <filesystem>
#include <system_error>

namespace engine::bridge {
namespace {

LaunchCommand& kept() {
  static LaunchCommand command;
  return command;
}

// The executable itself, so that a relaunch starts the same file whatever the current folder
// and PATH say.
std::string runningExecutable(const char* argv0) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && !self.empty()) return self.string();
  if (!argv0) return {};
  const std::filesystem::path given(argv0);
  if (!given.has_parent_path()) return given.string();
  // A relative path is pinned to the current folder now, since that folder may change before a
  // relaunch.
  const std::filesystem::path absolute = std::filesystem::absolute(given, error);
  return error ? given.string() : absolute.string();
}

}  // namespace

void rememberLaunch(int argc, const char* const* argv) {
  LaunchCommand& command = kept();
  command.program = runningExecutable(argc > 0 ? argv[0] : nullptr);
  command.arguments.assign(argv, argv + argc);
}

const LaunchCommand& launchCommand() { return kept(); }

LaunchCommand withoutOption(LaunchCommand command, std::string_view option) {
  std::vector<std::string> remaining;
  const std::string joined = std::string(option) + "=";
  for (std::size_t i = 0; i < command.arguments.size(); ++i) {
    const std::string& argument = command.arguments[i];
    // Index 0 is the program's own name and stays whatever it reads. With option "--at", the
    // arguments game, --at, 5, --attic become game, --attic; an option that comes last has no
    // value to skip, and the loop just ends.
    if (i > 0 && argument == option) {
      ++i;  // its value goes with it
      continue;
    }
    if (i > 0 && argument.starts_with(joined)) continue;
    remaining.push_back(argument);
  }
  command.arguments = std::move(remaining);
  return command;
}

}  // namespace engine::bridge
