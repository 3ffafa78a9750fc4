// A point: two quick bright notes a fifth apart (E6 then B6), each a sine with a touch of its
// octave, the second left to ring a little.
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {
namespace {

std::vector<float> ping(double hz, double seconds, double decay, int rate) {
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double tone = std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 2.0 * hz * t) * std::exp(-t / 0.03);
    out[i] = static_cast<float>(tone * std::exp(-t / decay) * ramp(t / 0.002));
  }
  return out;
}

}  // namespace

Sound makePoint() {
  Sound sound{"point.wav", 44100, {}, -6.0, false};
  const int rate = sound.sampleRate;
  const double seconds = 0.42;
  sound.samples.assign(static_cast<std::size_t>(seconds * rate), 0.0f);
  mixInto(sound.samples, ping(noteHz(88), 0.09, 0.05, rate), 0);
  mixInto(sound.samples, ping(noteHz(95), seconds - 0.075, 0.11, rate), static_cast<std::size_t>(0.075 * rate));
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const double left = seconds - static_cast<double>(i) / rate;
    sound.samples[i] *= static_cast<float>(ramp(left / 0.08));
  }
  return sound;
}

}  // namespace make_sounds
