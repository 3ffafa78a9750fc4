// An airy whoosh: noise through a broad band-pass whose centre rises and falls as a ring flies
// past, over a thin layer of higher air; the swell peaks early, like something passing close by.
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {

Sound makeWhoosh() {
  Sound sound{"whoosh.wav", 44100, {}, -4.0, false};
  const int rate = sound.sampleRate;
  const double seconds = 0.5;
  const std::size_t count = static_cast<std::size_t>(seconds * rate);
  sound.samples.resize(count);

  Noise noise(0x5EEDF00DULL);
  StateVariableFilter body;
  StateVariableFilter soften;
  StateVariableFilter air;
  for (std::size_t i = 0; i < count; ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(count - 1);
    const double skewed = std::pow(u, 0.65);  // peak at about a third of the way
    const double swell = std::pow(std::sin(kPi * skewed), 2.0);
    const double centre = 450.0 + 2600.0 * std::pow(std::sin(kPi * skewed), 1.5);
    const float in = noise.next();
    // A second, gentle low-pass takes the hiss off the band-pass's upper slope.
    const float band = soften.process(body.process(in, centre, 1.4, rate).band, 1.6 * centre, 0.7, rate).low;
    const float high = air.process(in, 4000.0 + 0.6 * centre, 0.9, rate).band;
    sound.samples[i] = static_cast<float>(swell * (band + 0.07 * high));
  }
  return sound;
}

}  // namespace make_sounds
