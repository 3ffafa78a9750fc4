#pragma once

#include <span>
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

// An option as a command line writes it: a value goes with it as the next argument or after '='
// ("--name VALUE", "--name=VALUE") when it takes one; a switch stands alone.
struct CommandOption {
  std::string_view name;
  bool takesValue = false;
};
// The command with only the options named in `kept`, each with its value, in their order.
// `known` tells which options take a value, so that a left-out option's value goes with it;
// an argument it does not know is left out too.
LaunchCommand keepingOptions(const LaunchCommand& command, std::span<const CommandOption> known,
                             std::span<const std::string_view> kept);

}  // namespace engine::bridge
