// A basket: the swish of the ball through the net (bright noise brushed by the strings) and a
// two-note arcade ding on top of it.
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {
namespace {

std::vector<float> swish(int rate) {
  const double seconds = 0.34;
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  Noise noise(0xBA5CE7ULL);
  StateVariableFilter band;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The strings brush past at a rate that slows as the ball drops through.
    const double brush = 0.65 + 0.35 * std::sin(kTwoPi * (38.0 - 40.0 * t) * t);
    const double envelope = ramp(t / 0.015) * std::exp(-t / 0.11);
    out[i] = static_cast<float>(envelope * brush * band.process(noise.next(), 4200.0, 1.2, rate).band);
  }
  return out;
}

std::vector<float> ding(double hz, double seconds, int rate) {
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double tone = std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2.0 * hz * t) * std::exp(-t / 0.08);
    out[i] = static_cast<float>(0.45 * tone * ramp(t / 0.004) * std::exp(-t / 0.22));
  }
  return out;
}

}  // namespace

Sound makeBasket() {
  Sound sound{"basket.wav", 44100, {}, -3.0, false};
  const int rate = sound.sampleRate;
  const double seconds = 0.8;
  sound.samples.assign(static_cast<std::size_t>(seconds * rate), 0.0f);
  mixInto(sound.samples, swish(rate), 0);
  // E6 then B6, a fifth up, as the ball clears the net.
  mixInto(sound.samples, ding(noteHz(88), 0.6, rate), static_cast<std::size_t>(0.06 * rate));
  mixInto(sound.samples, ding(noteHz(95), 0.7, rate), static_cast<std::size_t>(0.16 * rate));
  const double fade = 0.2;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const double left = seconds - static_cast<double>(i) / rate;
    sound.samples[i] *= static_cast<float>(ramp(left / fade));
  }
  return sound;
}

}  // namespace make_sounds
