// A low buzz that sinks: two slightly detuned band-limited saws gliding down an octave, their
// beating giving the buzz, a slow vibrato and a soft release.
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {
namespace {

// A saw, every harmonic, fading over the last fifth below the cut-off.
constexpr Harmonics kSaw{1, 1.3, 0.8, 0.2};

}  // namespace

Sound makeGameOver() {
  Sound sound{"game_over.wav", 44100, {}, -7.0, false};  // a steady buzz sounds louder than its peak says
  const int rate = sound.sampleRate;
  const double seconds = 1.1;
  const std::size_t count = static_cast<std::size_t>(seconds * rate);
  sound.samples.resize(count);

  double phaseA = 0.0;
  double phaseB = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // G3 down to G2 along an easing curve, with a vibrato that widens as it sinks.
    const double glide = std::pow(0.5, ramp(t / 0.95));
    const double vibrato = 1.0 + 0.006 * (t / seconds) * std::sin(kTwoPi * 5.5 * t);
    const double hz = 196.0 * glide * vibrato;
    phaseA = std::fmod(phaseA + kTwoPi * hz / rate, kTwoPi);
    phaseB = std::fmod(phaseB + kTwoPi * hz * 1.008 / rate, kTwoPi);
    const double envelope = ramp(t / 0.015) * ramp((seconds - t) / 0.3) * (1.0 - 0.25 * t / seconds);
    sound.samples[i] = static_cast<float>(
        envelope * (harmonicTone(phaseA, hz, 3000.0, kSaw) + harmonicTone(phaseB, hz * 1.008, 3000.0, kSaw)));
  }
  return sound;
}

}  // namespace make_sounds
