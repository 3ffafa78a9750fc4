/*
 * Measures a 16-bit sound: its levels, the steps between samples and its mean frequency. analyse()
 * scales the samples to the range -1 to 1 and takes the time-domain figures in one pass. It then
 * sums the power spectra of windowed frames, so louder frames weigh more in the mean.
 */
#include "tools/make_sounds/analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "tools/make_sounds/synth.h"

namespace make_sounds {
namespace {

constexpr std::size_t kFrame = 2048;

// In-place radix-2 transform, so the length must be a power of two, as kFrame is. The first loop
// sorts into bit-reversed order (for n = 8, index 1 swaps with 4 and 3 with 6); the second merges
// ever longer halves.
void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -kTwoPi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1.0;
      for (std::size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k];
        const auto v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

// Silence gets -200 because the logarithm of 0 is minus infinity; half of full scale gives about
// -6.
double toDb(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -200.0; }

}  // namespace

Figures analyse(const std::vector<std::int16_t>& samples, int sampleRate) {
  Figures f;
  if (samples.empty() || sampleRate <= 0) return f;
  std::vector<double> x(samples.size());
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = samples[i] / 32768.0;

  double peak = 0.0;
  double sumSquares = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    peak = std::max(peak, std::abs(x[i]));
    sumSquares += x[i] * x[i];
    if (i > 0) f.largestStep = std::max(f.largestStep, std::abs(x[i] - x[i - 1]));
  }
  f.seconds = static_cast<double>(x.size()) / sampleRate;
  f.peakDb = toDb(peak);
  f.rmsDb = toDb(std::sqrt(sumSquares / static_cast<double>(x.size())));
  f.firstSample = x.front();
  f.lastSample = x.back();
  f.joinStep = std::abs(x.front() - x.back());

  // Hann-windowed frames, half overlapping; a short sound is one zero-padded frame.
  double weighted = 0.0;
  double power = 0.0;
  std::vector<std::complex<double>> bins(kFrame);
  for (std::size_t start = 0; start < x.size(); start += kFrame / 2) {
    for (std::size_t i = 0; i < kFrame; ++i) {
      const double window = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / kFrame);
      bins[i] = start + i < x.size() ? x[start + i] * window : 0.0;
    }
    fft(bins);
    // Bin k lies at k * sampleRate / kFrame, about 21.5 Hz for bin 1 at 44100. Bin 0 is the
    // constant offset, and the upper half mirrors the lower for real input.
    for (std::size_t k = 1; k < kFrame / 2; ++k) {
      const double p = std::norm(bins[k]);
      weighted += p * static_cast<double>(k) * sampleRate / kFrame;
      power += p;
    }
  }
  f.centroidHz = power > 0.0 ? weighted / power : 0.0;
  return f;
}

}  // namespace make_sounds
