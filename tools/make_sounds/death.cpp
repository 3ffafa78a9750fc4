// The bird's fall: a hard knock (a fast-dropping sine with a burst of noise) and then a whistle
// that slides down two octaves as the bird drops out of the sky.
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {

Sound makeDeath() {
  Sound sound{"death.wav", 44100, {}, -4.0, false};
  const int rate = sound.sampleRate;
  const double seconds = 0.85;
  const std::size_t count = static_cast<std::size_t>(seconds * rate);
  sound.samples.resize(count);

  Noise noise(0xDEADB12DULL);
  double knockPhase = 0.0;
  double whistlePhase = 0.0;
  double dull = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double knockHz = 90.0 + 260.0 * std::exp(-t / 0.02);
    knockPhase += kTwoPi * knockHz / rate;
    dull += 0.3 * (noise.next() - dull);
    const double knock = (std::sin(knockPhase) + 0.8 * dull) * std::exp(-t / 0.045) * ramp(t / 0.002);
    // The whistle starts once the knock has sounded.
    const double w = t - 0.1;
    double whistle = 0.0;
    if (w > 0.0) {
      const double hz = 880.0 * std::pow(0.25, w / (seconds - 0.1));
      whistlePhase += kTwoPi * hz / rate;
      const double vibrato = 1.0 + 0.15 * std::sin(kTwoPi * 7.0 * w);
      whistle = 0.4 * std::sin(whistlePhase) * vibrato * ramp(w / 0.04) * ramp((seconds - t) / 0.2);
    }
    sound.samples[i] = static_cast<float>(knock + whistle);
  }
  return sound;
}

}  // namespace make_sounds
