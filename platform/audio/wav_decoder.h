#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"

namespace engine {

// The outcome of decoding a WAV file: the samples, or why the file was refused.
struct WavDecodeResult {
  std::optional<ClipData> clip;
  std::string error;
};

// Decodes a RIFF WAVE file held in memory. Takes 16-bit PCM (plain or extensible), mono or stereo;
// any other format, a truncated chunk or an empty data chunk is refused with a reason. Unknown
// chunks are skipped; every read is checked against the end of the buffer.
WavDecodeResult decodeWav(std::span<const std::uint8_t> bytes);

}  // namespace engine
