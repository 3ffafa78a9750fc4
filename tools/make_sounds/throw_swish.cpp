// The flick of a throw: a short rush of air whose band sweeps upward as the ball leaves the hand,
// over a soft low push at the start.
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {

Sound makeThrow() {
  Sound sound{"throw.wav", 44100, {}, -5.0, false};
  const int rate = sound.sampleRate;
  const double seconds = 0.32;
  const std::size_t count = static_cast<std::size_t>(seconds * rate);
  sound.samples.resize(count);

  Noise noise(0x7A1F0CE5ULL);
  StateVariableFilter rush;
  StateVariableFilter soften;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double u = t / seconds;
    const double swell = ramp(t / 0.03) * std::pow(1.0 - u, 1.6);
    const double centre = 700.0 + 2600.0 * std::pow(u, 0.6);
    const float in = noise.next();
    const float band = soften.process(rush.process(in, centre, 1.8, rate).band, 1.5 * centre, 0.7, rate).low;
    // The push: a low sine that sinks and dies within the first tenth of a second.
    const double push = std::sin(kTwoPi * (140.0 - 200.0 * t) * t) * std::exp(-t / 0.035) * ramp(t / 0.004);
    sound.samples[i] = static_cast<float>(swell * band + 0.35 * push);
  }
  return sound;
}

}  // namespace make_sounds
