#pragma once

#include "platform/bridge/launch_command.h"

// What the phone's launcher starts after the alarm of a confirmed language: the game, fresh.
// Of the first command line only the options that describe the device and the test harness
// survive (platform, data folder, headless and the frame limit, the device's language, how
// sign-in answers, a framework failure asked for, the seed and the window's drawing mode);
// whatever the player or a script did at the first start (preferences, level, scene, input,
// recording, bot, screenshot, scenario) is left behind, and so is any option not on that list.
engine::bridge::LaunchCommand relaunchCommand(const engine::bridge::LaunchCommand& first);
