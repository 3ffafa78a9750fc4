#include "platform/audio/wav_decoder.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 0x0001;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxSampleRate = 384000;

std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool tagIs(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
  }
  return true;
}

WavDecodeResult refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

struct Format {
  int channels = 0;
  int sampleRate = 0;
};

// Checks a "fmt " chunk body; an empty error means the format is one we play.
std::string readFormat(std::span<const std::uint8_t> body, Format& format) {
  if (body.size() < 16) return "format chunk too short";
  std::uint16_t tag = u16(body, 0);
  const std::uint16_t channels = u16(body, 2);
  const std::uint32_t rate = u32(body, 4);
  const std::uint16_t blockAlign = u16(body, 12);
  const std::uint16_t bits = u16(body, 14);
  if (tag == kFormatExtensible) {
    // The extension holds the real format code in the first two bytes of its sub-format GUID.
    if (body.size() < 26 || u16(body, 16) < 22) return "extensible format chunk too short";
    tag = u16(body, 24);
  }
  if (tag != kFormatPcm) return "not PCM (format " + std::to_string(tag) + ")";
  if (bits != 16) return "not 16-bit (" + std::to_string(bits) + " bits)";
  if (channels != 1 && channels != 2) return "unsupported channel count " + std::to_string(channels);
  if (rate == 0 || rate > kMaxSampleRate) return "unsupported sample rate " + std::to_string(rate);
  if (blockAlign != channels * 2) return "inconsistent block size " + std::to_string(blockAlign);
  format.channels = channels;
  format.sampleRate = static_cast<int>(rate);
  return {};
}

}  // namespace

WavDecodeResult decodeWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12) return refuse("too short for a WAV header");
  if (!tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE")) return refuse("not a RIFF WAVE file");

  std::optional<Format> format;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  // Chunks are walked within the bytes actually present; the RIFF size field is not trusted.
  std::size_t at = 12;
  while (bytes.size() - at >= 8) {
    const std::uint32_t size = u32(bytes, at + 4);
    const std::size_t bodyStart = at + 8;
    const bool isFormat = tagIs(bytes, at, "fmt ");
    const bool isData = tagIs(bytes, at, "data");
    if (size > bytes.size() - bodyStart) {
      if (isFormat || isData) return refuse("truncated " + std::string(isData ? "data" : "format") + " chunk");
      break;  // a damaged chunk after the ones we need cannot matter
    }
    const std::span<const std::uint8_t> body = bytes.subspan(bodyStart, size);
    if (isFormat && !format) {
      Format parsed;
      std::string error = readFormat(body, parsed);
      if (!error.empty()) return refuse(std::move(error));
      format = parsed;
    } else if (isData && !haveData) {
      data = body;
      haveData = true;
    }
    if (format && haveData) break;
    // Chunk bodies are padded to an even length; a missing final pad byte is harmless.
    const std::size_t next = bodyStart + size + (size & 1u);
    if (next > bytes.size()) break;
    at = next;
  }

  if (!format) return refuse("no format chunk");
  if (!haveData) return refuse("no data chunk");
  const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * 2;
  const std::size_t frames = data.size() / frameBytes;
  if (frames == 0) return refuse("no samples");

  ClipData clip;
  clip.sampleRate = format->sampleRate;
  clip.channels = format->channels;
  clip.samples.resize(frames * static_cast<std::size_t>(format->channels));
  if constexpr (std::endian::native == std::endian::little) {
    // The file's samples are little-endian 16-bit, as the machine's: one copy.
    std::memcpy(clip.samples.data(), data.data(), clip.samples.size() * sizeof(std::int16_t));
  } else {
    for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<std::int16_t>(u16(data, i * 2));
  }
  return {std::move(clip), {}};
}

}  // namespace engine
