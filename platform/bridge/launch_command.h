#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::bridge {

// A program to start and its argument vector (the first element is what the program sees as
// its own name).
struct LaunchCommand {
  std::string program;
  std::vector<std::string> arguments;
};

// Kept once by main(): the running executable (as /proc/self/exe names it, else argv[0]) and its
// command line.
void rememberLaunch(int argc, const char* const* argv);
// What rememberLaunch kept; an empty command before it was called.
const LaunchCommand& launchCommand();
// The command without `option` and its value, in both the "--option VALUE" and the
// "--option=VALUE" form.
LaunchCommand withoutOption(LaunchCommand command, std::string_view option);

}  // namespace engine::bridge
