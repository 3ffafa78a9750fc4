// A soft thump: a sine whose pitch drops fast (the body), an overtone so it still reads on a
// phone speaker that cannot play the low end, and a few milliseconds of dull noise for the contact.
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {

Sound makeBounce() {
  Sound sound{"bounce.wav", 44100, {}, -3.0, false};
  const int rate = sound.sampleRate;
  const double seconds = 0.22;
  sound.samples.resize(static_cast<std::size_t>(seconds * rate));

  Noise noise(0xB0B0CE11ULL);
  double phase = 0.0;
  double dull = 0.0;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double hz = 78.0 + 132.0 * std::exp(-t / 0.028);
    phase += kTwoPi * hz / rate;
    const double attack = 1.0 - std::exp(-t / 0.0025);
    const double body = std::sin(phase) * std::exp(-t / 0.060);
    const double overtone = 0.55 * std::sin(2.5 * phase) * std::exp(-t / 0.035);
    dull += 0.18 * (noise.next() - dull);  // one-pole low-pass, about 1.4 kHz
    const double contact = 0.9 * dull * std::exp(-t / 0.006);
    sound.samples[i] = static_cast<float>(attack * (body + overtone + contact));
  }
  return sound;
}

}  // namespace make_sounds
