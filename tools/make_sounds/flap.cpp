// A wing beat: a short puff of air, noise through a band that sweeps up and back down, with a
// soft low "whup" under it so the beat has a body on a phone speaker.
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {

Sound makeFlap() {
  Sound sound{"flap.wav", 44100, {}, -5.0, false};
  const int rate = sound.sampleRate;
  const double seconds = 0.16;
  const std::size_t count = static_cast<std::size_t>(seconds * rate);
  sound.samples.resize(count);

  Noise noise(0xF1A9F1A9ULL);
  StateVariableFilter air;
  StateVariableFilter soften;
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double u = t / seconds;
    const double swell = std::sin(kPi * std::pow(u, 0.5)) * ramp(t / 0.004);
    const double centre = 900.0 + 1800.0 * std::sin(kPi * u);
    // A gentle low-pass over the band takes the hiss off its upper slope.
    const float puff = soften.process(air.process(noise.next(), centre, 1.1, rate).band, 1.3 * centre, 0.7, rate).low;
    const double hz = 150.0 + 120.0 * std::sin(kPi * u);
    phase += kTwoPi * hz / rate;
    const double whup = 0.35 * std::sin(phase) * std::exp(-t / 0.05);
    sound.samples[i] = static_cast<float>(swell * (puff + whup));
  }
  return sound;
}

}  // namespace make_sounds
