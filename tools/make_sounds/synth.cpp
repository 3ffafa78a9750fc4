/*
 * Supplies the sample-level pieces the sounds are built from. Noise and the filter carry state
 * between calls, so each voice needs its own instance, run in sample order; the free functions
 * keep none.
 */
#include "tools/make_sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace make_sounds {

// A zero state would stay zero through the shifts, hence the constructor's swap of seed 0 for 1.
float Noise::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t mixed = state_ * 0x2545F4914F6CDD1DULL;
  // The top 24 bits make an exact float.
  return static_cast<float>(mixed >> 40) / 8388608.0f - 1.0f;
}

StateVariableFilter::Out StateVariableFilter::process(float in, double centreHz, double q, int sampleRate) {
  // Two passes at twice the rate keep the filter stable up to a quarter of the sample rate.
  const double f = 2.0 * std::sin(kPi * std::min(centreHz, sampleRate / 4.0) / (2.0 * sampleRate));
  const double damping = 1.0 / q;
  double high = 0.0;
  for (int pass = 0; pass < 2; ++pass) {
    // Order matters: low takes the previous band, high the new low, and band the new high.
    low_ += f * band_;
    high = in - low_ - damping * band_;
    band_ += f * high;
  }
  return {static_cast<float>(low_), static_cast<float>(band_), static_cast<float>(high)};
}

double ramp(double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return 0.5 - 0.5 * std::cos(kPi * x);
}

double harmonicTone(double phase, double hz, double cutoffHz, const Harmonics& harmonics) {
  double value = 0.0;
  // Needs hz above 0 to end. At 196 Hz with a 3000 Hz cut-off and step 1, k stops at 15 (2940 Hz),
  // weighted about 0.02.
  for (int k = 1; k * hz < cutoffHz; k += harmonics.step) {
    const double weight = 1.0 - ramp((k * hz - harmonics.fadeStart * cutoffHz) / (harmonics.fadeWidth * cutoffHz));
    value += weight * std::sin(k * phase) / std::pow(k, harmonics.rolloff);
  }
  return value;
}

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Sums are not clipped, so overlapping notes can pass full scale until mastering rescales them.
void mixInto(std::vector<float>& target, const std::vector<float>& source, std::size_t start) {
  for (std::size_t i = 0; i < source.size() && start + i < target.size(); ++i) target[start + i] += source[i];
}

}  // namespace make_sounds
