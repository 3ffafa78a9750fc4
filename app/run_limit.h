#pragma once

#include <cstdint>

#include "app/options.h"

// Frames a headless run may take: --frames, else 600, else for the bot 30 minutes of game time
// for each level asked of it (a bot that gets stuck still stops).
std::int64_t headlessFrameLimit(const Options& options);

inline constexpr std::int64_t kDefaultHeadlessFrames = 600;
inline constexpr std::int64_t kAutoplayFramesPerLevel = 30 * 60 * 60;
