// A rising chime: four bell strikes up a major arpeggio, the last one left to ring. Each strike
// has the inharmonic partials of a struck bar, the higher ones dying away sooner.
#include <array>
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {
namespace {

struct Partial {
  double ratio, level, decaySeconds;
};
constexpr std::array<Partial, 4> kBell = {
    {{1.0, 1.0, 0.55}, {2.756, 0.38, 0.22}, {5.404, 0.16, 0.10}, {8.933, 0.06, 0.05}}};

std::vector<float> strike(double hz, double seconds, double level, int rate) {
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double value = 0.0;
    for (const Partial& p : kBell) {
      value += p.level * std::sin(kTwoPi * hz * p.ratio * t) * std::exp(-t / p.decaySeconds);
    }
    out[i] = static_cast<float>(level * value * ramp(t / 0.003));
  }
  return out;
}

}  // namespace

Sound makeWinLevel() {
  Sound sound{"win_level.wav", 44100, {}, -3.0, false};
  const int rate = sound.sampleRate;
  const double seconds = 1.6;
  sound.samples.assign(static_cast<std::size_t>(seconds * rate), 0.0f);

  // C5, E5, G5, C6, a tenth of a second apart; the top note a little louder and longer.
  const std::array<int, 4> notes = {72, 76, 79, 84};
  for (std::size_t n = 0; n < notes.size(); ++n) {
    const double start = 0.1 * static_cast<double>(n);
    const bool last = n + 1 == notes.size();
    auto note = strike(noteHz(notes[n]), seconds - start, last ? 1.0 : 0.7, rate);
    mixInto(sound.samples, note, static_cast<std::size_t>(start * rate));
  }
  // Let the ring die out instead of stopping.
  const double fade = 0.35;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const double left = seconds - static_cast<double>(i) / rate;
    sound.samples[i] *= static_cast<float>(ramp(left / fade));
  }
  return sound;
}

}  // namespace make_sounds
