/*
 * Builds WAV files in memory from a WavSpec, writing its fields as given even when they contradict
 * each other, so that decoder tests can get both sound and faulty files. The chunk bodies are made
 * first, then joined in the order the spec asks for, and the RIFF header goes on last because it
 * needs their total size.
 */
#include "tests/audio/wav_builder.h"

#include <string_view>

namespace audio_tests {
namespace {

// Low byte first, as RIFF requires: 44100 is 0xAC44 and goes out as 44 AC.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

void putChunk(std::vector<std::uint8_t>& out, std::string_view tag, const std::vector<std::uint8_t>& body) {
  out.insert(out.end(), tag.begin(), tag.end());
  put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  // Chunks start on even offsets, so an odd body gets a pad byte that the size field leaves out:
  // \"abc\" is declared as 3 but takes 4 bytes.
  if (body.size() % 2) out.push_back(0);
}

}  // namespace

std::vector<std::uint8_t> buildWav(const WavSpec& spec) {
  // A negative value means derive it: 2 channels of 16 bits give 4 bytes per frame. Zero or more
  // is written as it stands, even if wrong.
  const std::uint16_t blockAlign =
      static_cast<std::uint16_t>(spec.blockAlign >= 0 ? spec.blockAlign : spec.channels * spec.bits / 8);
  std::vector<std::uint8_t> format;
  put16(format, spec.extensible ? 0xFFFE : spec.format);
  put16(format, spec.channels);
  put32(format, spec.sampleRate);
  put32(format, spec.sampleRate * blockAlign);
  put16(format, blockAlign);
  put16(format, spec.bits);
  if (spec.extensible) {
    // The size of what follows in the format chunk: 2 + 4 + 2 + 14 = 22 bytes.
    put16(format, 22);
    put16(format, spec.bits);
    put32(format, spec.channels == 2 ? 3 : 4);
    put16(format, spec.format);  // the sub-format GUID's first bytes, then the fixed remainder
    const std::uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    format.insert(format.end(), guidTail, guidTail + 14);
  }
  std::vector<std::uint8_t> data;
  for (std::int16_t s : spec.samples) put16(data, static_cast<std::uint16_t>(s));

  std::vector<std::uint8_t> chunks;
  if (!spec.extraChunkBeforeFormat.empty()) {
    putChunk(chunks, "LIST",
             std::vector<std::uint8_t>(spec.extraChunkBeforeFormat.begin(), spec.extraChunkBeforeFormat.end()));
  }
  if (spec.dataFirst) putChunk(chunks, "data", data);
  putChunk(chunks, "fmt ", format);
  if (!spec.dataFirst) putChunk(chunks, "data", data);

  std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
  // The size counts the WAVE tag and the chunks, not the 8 bytes before them: by default 4 + 24 +
  // 20 = 48 in a file of 56 bytes.
  put32(out, static_cast<std::uint32_t>(4 + chunks.size()));
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  out.insert(out.end(), chunks.begin(), chunks.end());
  return out;
}

}  // namespace audio_tests
