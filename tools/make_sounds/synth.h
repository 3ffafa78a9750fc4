#pragma once

#include <cstdint>
#include <vector>

namespace make_sounds {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// A small fixed-seed generator (xorshift64*), so the same seed gives the same noise everywhere.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed ? seed : 1) {}
  // Uniform in [-1, 1).
  float next();

 private:
  std::uint64_t state_;
};

// A state-variable filter (Chamberlin, two passes per sample for stability at high centres).
class StateVariableFilter {
 public:
  struct Out {
    float low, band, high;
  };
  Out process(float in, double centreHz, double q, int sampleRate);

 private:
  double low_ = 0.0;
  double band_ = 0.0;
};

// Raised-cosine ramp: 0 at x <= 0, 1 at x >= 1, smooth in between.
double ramp(double x);

// Which harmonics make a band-limited tone and how loud: k = 1, 1 + step, 1 + 2 step ... below the
// cut-off, each 1 / k^rolloff loud; those above fadeStart x cut-off thin out over fadeWidth x
// cut-off, so that none pops in or out as the pitch moves.
struct Harmonics {
  int step = 1;
  double rolloff = 1.0;
  double fadeStart = 0.8;
  double fadeWidth = 0.2;
};

// One sample of such a tone at `phase` (radians) of its fundamental `hz`.
double harmonicTone(double phase, double hz, double cutoffHz, const Harmonics& harmonics);

// Frequency of a note, MIDI numbering (69 = A4 = 440 Hz).
double noteHz(int midi);

// Adds `source` into `target` from `start` on; what runs past the end is dropped.
void mixInto(std::vector<float>& target, const std::vector<float>& source, std::size_t start);

}  // namespace make_sounds
