/*
 * Keeps the command line the process was started with, so that the game can be started again with
 * chosen options. rememberLaunch() fills one process-wide record, launchCommand() reads it, and
 * keepingOptions() builds a filtered copy that leaves the record as it was.
 */
#include "platform/bridge/launch_command.h"

#include <algorithm>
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
  // A bare name was found through PATH; making it absolute would wrongly place it in the current
  // folder.
  if (!given.has_parent_path()) return given.string();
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

// Drops unknown arguments as well as known options not listed in kept. If only "--level" is kept
// and takes a value, "game --level 3 --mute" becomes "game --level 3".
LaunchCommand keepingOptions(const LaunchCommand& command, std::span<const CommandOption> known,
                             std::span<const std::string_view> kept) {
  LaunchCommand result{command.program, {}};
  if (command.arguments.empty()) return result;
  result.arguments.push_back(command.arguments.front());
  for (std::size_t i = 1; i < command.arguments.size(); ++i) {
    const std::string& argument = command.arguments[i];
    // Read as the game's parser reads it: "--name=VALUE" carries its value, "--name VALUE" takes
    // the next argument whatever it looks like.
    const std::size_t eq = argument.starts_with("--") ? argument.find('=') : std::string::npos;
    const std::string_view name = std::string_view(argument).substr(0, eq);
    const auto option =
        std::find_if(known.begin(), known.end(), [&](const CommandOption& o) { return o.name == name; });
    const bool separateValue = option != known.end() && option->takesValue && eq == std::string::npos;
    const bool valueMissing = separateValue && i + 1 == command.arguments.size();
    const bool keep = option != known.end() && !valueMissing && std::find(kept.begin(), kept.end(), name) != kept.end();
    if (keep) result.arguments.push_back(argument);
    // The value is stepped over even when its option is dropped; otherwise the next round would
    // read it as an argument of its own.
    if (separateValue && !valueMissing) {
      ++i;
      if (keep) result.arguments.push_back(command.arguments[i]);
    }
  }
  return result;
}

}  // namespace engine::bridge
