#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio_tests {

// The fields of a WAV file a test may want to get wrong.
struct WavSpec {
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 44100;
  std::uint16_t bits = 16;
  int blockAlign = -1;  // -1: channels * bits / 8
  bool extensible = false;
  bool dataFirst = false;              // data chunk before the format chunk
  std::string extraChunkBeforeFormat;  // body of an unknown chunk, odd lengths get a pad byte
  std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 5};
};

std::vector<std::uint8_t> buildWav(const WavSpec& spec);

}  // namespace audio_tests
