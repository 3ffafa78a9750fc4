/*
 * Checks how the command for starting the game again is derived: rememberLaunch records the
 * program and its arguments, and withoutOption returns a copy lacking one option and its value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bridge/launch_command.h"

namespace {

using engine::bridge::LaunchCommand;
using engine::bridge::withoutOption;

TEST(LaunchCommand, TheScriptedInputIsLeftOutInEitherForm) {
  struct Case {
    std::vector<std::string> given;
    std::vector<std::string> kept;
  };
  // The separate form loses two entries, the joined form one, and a trailing option without a
  // value just itself. Names must match whole, so --inputs stays, as does --input when it is
  // another option's value. The first entry is the program name and is kept whatever it says.
  const Case cases[] = {
      {{"ringfall", "--headless", "--input", "a.txt", "--frames", "9"}, {"ringfall", "--headless", "--frames", "9"}},
      {{"ringfall", "--input=a.txt", "--platform", "android"}, {"ringfall", "--platform", "android"}},
      {{"ringfall", "--input"}, {"ringfall"}},
      {{"ringfall", "--inputs", "x", "--frames=--input"}, {"ringfall", "--inputs", "x", "--frames=--input"}},
      {{"--input", "--headless"}, {"--input", "--headless"}},
  };
  for (const Case& c : cases) {
    const LaunchCommand result = withoutOption({"/bin/ringfall", c.given}, "--input");
    EXPECT_EQ(result.arguments, c.kept) << c.given[1];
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
