#pragma once

#include <cstdint>
#include <vector>

namespace make_sounds {

// Figures for checking a sound by eye rather than ear.
struct Figures {
  double seconds = 0.0;
  double peakDb = 0.0;
  double rmsDb = 0.0;
  double centroidHz = 0.0;   // power-weighted mean frequency over the whole sound
  double firstSample = 0.0;  // full scale = 1
  double lastSample = 0.0;
  // The step from the last sample to the first (what a loop's join does), and the largest step
  // between neighbours inside the sound, for comparison.
  double joinStep = 0.0;
  double largestStep = 0.0;
};

Figures analyse(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace make_sounds
