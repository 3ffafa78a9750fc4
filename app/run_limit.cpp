/*
 * Picks the headless frame cap; an explicit frame count is returned as given, even with the bot
 * playing.
 */
#include "app/run_limit.h"

#include <algorithm>
#include <limits>

std::int64_t headlessFrameLimit(const Options& options) {
  if (options.frames) return *options.frames;
  if (!options.autoplay) return kDefaultHeadlessFrames;
  const std::int64_t levels = std::max<std::int64_t>(options.levels.value_or(1), 1);
  // Checked by division, since the product itself could overflow; 2 levels give 216000.
  if (levels > std::numeric_limits<std::int64_t>::max() / kAutoplayFramesPerLevel)
    return std::numeric_limits<std::int64_t>::max();
  return levels * kAutoplayFramesPerLevel;
}
