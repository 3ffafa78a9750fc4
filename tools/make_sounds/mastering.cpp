/*
 * Turns a sound's float samples into 16-bit ones in a fixed order: edge fades, peak scaling, then
 * rounding.
 */
#include "tools/make_sounds/mastering.h"

#include <algorithm>
#include <cmath>

#include "tools/make_sounds/synth.h"

namespace make_sounds {

std::vector<std::int16_t> master(const Sound& sound) {
  std::vector<double> work(sound.samples.begin(), sound.samples.end());
  if (!sound.loop) {
    // Capped at half the length so the two fades never overlap; 44100 Hz gives 88 samples.
    const std::size_t fade = std::min(work.size() / 2, static_cast<std::size_t>(0.002 * sound.sampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
      const double gain = ramp(static_cast<double>(i) / static_cast<double>(fade));
      work[i] *= gain;
      work[work.size() - 1 - i] *= gain;
    }
  }
  double peak = 0.0;
  for (double s : work) peak = std::max(peak, std::abs(s));
  // The peak is measured after the fades, so they cannot pull the result below its target. Silence
  // gets gain 0 instead of a division by zero.
  const double gain = peak > 0.0 ? std::pow(10.0, sound.peakDb / 20.0) / peak : 0.0;

  std::vector<std::int16_t> out(work.size());
  for (std::size_t i = 0; i < work.size(); ++i) {
    const double scaled = std::clamp(work[i] * gain * 32767.0, -32767.0, 32767.0);
    out[i] = static_cast<std::int16_t>(std::lround(scaled));
  }
  return out;
}

}  // namespace make_sounds
