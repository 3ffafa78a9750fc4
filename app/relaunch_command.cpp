#include "app/relaunch_command.h"

#include <array>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace {

// The device and the harness the game runs on: a relaunch happens on the same ones. The seed
// and the drawing mode make the relaunched run as repeatable, and as timed, as the first.
constexpr std::array<std::string_view, 10> kDeviceAndHarness{
    "--platform", "--data-dir",     "--headless",    "--frames", "--device-language",
    "--signin",   "--signin-delay", "--bridge-fail", "--seed",   "--draw-every-frame"};

}  // namespace

engine::bridge::LaunchCommand relaunchCommand(const engine::bridge::LaunchCommand& first) {
  std::vector<engine::bridge::CommandOption> known;
  for (const OptionSpec& option : optionTable()) known.push_back({option.name, !option.value.empty()});
  return engine::bridge::keepingOptions(first, known, kDeviceAndHarness);
}
