#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bridge/launch_command.h"

namespace {

using engine::bridge::CommandOption;
using engine::bridge::keepingOptions;
using engine::bridge::LaunchCommand;

// A small option table: two options with values, two switches; only --frames and --headless pass.
constexpr CommandOption kKnown[]{{"--frames", true}, {"--input", true}, {"--headless", false}, {"--autoplay", false}};
constexpr std::string_view kKept[]{"--frames", "--headless"};

TEST(LaunchCommand, KeepsTheKeptOptionsWithTheirValuesInEitherFormAndLeavesOutTheRest) {
  struct Case {
    std::vector<std::string> given;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {{"ringfall", "--headless", "--input", "a.txt", "--frames", "9"}, {"ringfall", "--headless", "--frames", "9"}},
      {{"ringfall", "--input=a.txt", "--frames=9"}, {"ringfall", "--frames=9"}},
      // A left-out option's value goes with it, whatever it looks like.
      {{"ringfall", "--input", "--headless", "--frames", "3"}, {"ringfall", "--frames", "3"}},
      {{"ringfall", "--frames", "--input"}, {"ringfall", "--frames", "--input"}},
      {{"ringfall", "--autoplay", "--headless"}, {"ringfall", "--headless"}},
      {{"ringfall", "--input"}, {"ringfall"}},
      {{"ringfall", "--frames"}, {"ringfall"}},
      // Unknown to the table, so not passed on, nor is a stray word.
      {{"ringfall", "--inputs", "x", "--headless"}, {"ringfall", "--headless"}},
      {{"ringfall", "--frames=--input"}, {"ringfall", "--frames=--input"}},
      // The program's own name is never read as an option.
      {{"--input", "--headless"}, {"--input", "--headless"}},
  };
  for (const Case& c : cases) {
    const LaunchCommand result = keepingOptions({"/bin/ringfall", c.given}, kKnown, kKept);
    EXPECT_EQ(result.arguments, c.kept) << testing::PrintToString(c.given);
    EXPECT_EQ(result.program, "/bin/ringfall");
  }
}

TEST(LaunchCommand, TheRunningExecutableIsRemembered) {
  const char* argv[] = {"ringfall", "--headless"};
  engine::bridge::rememberLaunch(2, argv);
  // The path comes from the running executable, not from argv[0], which here is the bare name
  // ringfall.
  EXPECT_EQ(engine::bridge::launchCommand().program, std::filesystem::read_symlink("/proc/self/exe").string());
  EXPECT_EQ(engine::bridge::launchCommand().arguments, (std::vector<std::string>{"ringfall", "--headless"}));
}

}  // namespace
