#pragma once

#include <cstdint>
#include <vector>

#include "tools/make_sounds/sound.h"

namespace make_sounds {

// Scales the sound to its peak target, fades the edges of a one-shot (2 ms, so it can never
// start or stop on a step) and rounds to 16-bit samples.
std::vector<std::int16_t> master(const Sound& sound);

}  // namespace make_sounds
