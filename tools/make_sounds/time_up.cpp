// The arcade's end-of-time horn: a hollow square-ish chord (odd harmonics only) on a low fifth,
// pulsing slightly, held for a second and let go softly.
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {
namespace {

// Odd harmonics only, thinning over the last three tenths below the cut-off: a tone that buzzes
// without aliasing.
constexpr Harmonics kHollow{2, 1.0, 0.7, 0.3};

}  // namespace

Sound makeTimeUp() {
  Sound sound{"time_up.wav", 44100, {}, -8.0, false};  // a held buzz sounds louder than its peak says
  const int rate = sound.sampleRate;
  const double seconds = 1.05;
  const std::size_t count = static_cast<std::size_t>(seconds * rate);
  sound.samples.resize(count);
  const double low = noteHz(45);   // A2
  const double high = noteHz(52);  // E3
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double pulse = 1.0 - 0.18 * (0.5 + 0.5 * std::sin(kTwoPi * 7.0 * t));
    const double envelope = ramp(t / 0.02) * ramp((seconds - t) / 0.25) * pulse;
    const double value = harmonicTone(kTwoPi * low * t, low, 2800.0, kHollow) +
                         0.8 * harmonicTone(kTwoPi * high * t, high, 2800.0, kHollow);
    sound.samples[i] = static_cast<float>(envelope * value);
  }
  return sound;
}

}  // namespace make_sounds
