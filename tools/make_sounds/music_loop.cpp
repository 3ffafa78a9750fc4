// A calm background loop: four bars at 80 beats a minute (12 s) of soft pads on
// Cmaj7 - Am7 - Fmaj7 - G6 with a quiet bell arpeggio in eighths.
//
// The loop must join without a seam and also start cleanly from silence the first time, so the
// phrase breathes at the join: the last chord fades out by the end, the first swells in from
// nothing on the downbeat, and no note rings over the join (late notes are cut short with a fade).
// The last sample then leads into the first as smoothly as one sample into the next.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/synth.h"

namespace make_sounds {
namespace {

constexpr int kRate = 22050;
constexpr double kBeat = 60.0 / 80.0;
constexpr double kBar = 4.0 * kBeat;
constexpr int kBars = 4;

struct Chord {
  std::array<int, 4> pad;  // MIDI notes, low to high
  std::array<int, 4> arpeggio;
};
constexpr std::array<Chord, kBars> kChords = {{
    {{48, 55, 59, 64}, {72, 76, 79, 83}},  // Cmaj7
    {{45, 52, 55, 60}, {69, 72, 76, 79}},  // Am7
    {{41, 48, 52, 57}, {65, 69, 72, 76}},  // Fmaj7
    {{43, 50, 59, 64}, {67, 71, 74, 76}},  // G6
}};
// Which arpeggio note sounds on each eighth of a bar; -1 is a rest.
constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 2, 1, 2, 1};
constexpr std::array<int, 8> kLastBarPattern = {0, 1, 2, 3, 2, 1, 0, -1};

// A pad voice: two sines a few cents apart (a slow shimmer) and a soft octave.
std::vector<float> padNote(int midi, double seconds, double attack, double release, double level) {
  const double hz = noteHz(midi);
  const double detune = std::pow(2.0, 3.0 / 1200.0);
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double envelope = ramp(t / attack) * ramp((seconds - t) / release);
    const double value =
        std::sin(kTwoPi * hz * detune * t) + std::sin(kTwoPi * hz / detune * t) + 0.3 * std::sin(kTwoPi * 2.0 * hz * t);
    out[i] = static_cast<float>(level * envelope * value);
  }
  return out;
}

// A bell-like pluck: a sine with a quickly fading second and third partial.
std::vector<float> pluck(int midi, double level, double seconds) {
  const double hz = noteHz(midi);
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double value = std::sin(kTwoPi * hz * t) * std::exp(-t / 0.35) +
                         0.25 * std::sin(kTwoPi * 2.0 * hz * t) * std::exp(-t / 0.12) +
                         0.08 * std::sin(kTwoPi * 3.0 * hz * t) * std::exp(-t / 0.06);
    const double envelope = ramp(t / 0.005) * ramp((seconds - t) / 0.3);
    out[i] = static_cast<float>(level * envelope * value);
  }
  return out;
}

std::size_t at(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

}  // namespace

Sound makeMusicLoop() {
  Sound sound{"music_loop.wav", kRate, {}, -6.0, true};
  sound.samples.assign(at(kBars * kBar), 0.0f);

  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[static_cast<std::size_t>(bar)];
    const double start = bar * kBar;
    const bool last = bar + 1 == kBars;
    // Chords overlap into the next bar; the last one fades out by the end, where the phrase
    // breathes before it starts again.
    const double length = last ? kBar : kBar + 0.9;
    const double attack = bar == 0 ? 0.5 : 0.9;
    const double release = last ? 0.9 : 1.4;
    for (std::size_t v = 0; v < chord.pad.size(); ++v) {
      const double level = v == 0 ? 0.16 : 0.11;  // the root carries the bass
      mixInto(sound.samples, padNote(chord.pad[v], length, attack, release, level), at(start));
    }
    const auto& pattern = last ? kLastBarPattern : kPattern;
    for (std::size_t eighth = 0; eighth < pattern.size(); ++eighth) {
      if (pattern[eighth] < 0) continue;
      const int note = chord.arpeggio[static_cast<std::size_t>(pattern[eighth])];
      const double accent = eighth % 2 == 0 ? 0.16 : 0.12;
      const double onset = start + eighth * kBeat / 2.0;
      // Notes ring for a second, less when that would carry them over the join.
      const double length = std::min(1.05, kBars * kBar - onset - 0.05);
      mixInto(sound.samples, pluck(note, accent, length), at(onset));
    }
  }
  return sound;
}

}  // namespace make_sounds
