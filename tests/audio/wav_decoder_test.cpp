/*
 * Feeds built and then damaged WAV bytes to decodeWav and checks that it returns either a clip
 * matching the spec or a reason for refusing. A table covers single faults with their expected
 * reasons, a second test cuts a good file at each shorter length, and a third overwrites random
 * bytes. The table relies on the exact byte layout that buildWav produces, so a change there can
 * move the damage to another field.
 */
#include "platform/audio/wav_decoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/audio/wav_builder.h"

namespace {

using audio_tests::buildWav;
using audio_tests::WavSpec;
using Bytes = std::vector<std::uint8_t>;

// Overwrites four bytes in place, low byte first, to forge a size field without changing the
// file's length.
void setU32(Bytes& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// One decoder case: edit changes the spec before the bytes are built, damage changes the bytes
// afterwards. Either may be empty, which leaves that stage out.
struct DecodeCase {
  const char* name;
  std::function<void(WavSpec&)> edit;
  std::function<void(Bytes&)> damage;  // applied to the built bytes
  const char* error;                   // null: the file decodes
};

// The offsets used for damage follow from the layout: the first chunk has its tag at 12, its size
// at 16 and its body at 20. In a plain file that chunk is the 16-byte format, so the data tag
// starts at 36. With an extra chunk in front, offset 16 holds that chunk's size instead.
const DecodeCase kDecodeCases[] = {
    {"plain mono", {}, {}, nullptr},
    {"stereo", [](WavSpec& s) { s.channels = 2; }, {}, nullptr},
    {"extensible PCM", [](WavSpec& s) { s.extensible = true; }, {}, nullptr},
    {"odd-length unknown chunk first", [](WavSpec& s) { s.extraChunkBeforeFormat = "abc"; }, {}, nullptr},
    {"data before format", [](WavSpec& s) { s.dataFirst = true; }, {}, nullptr},
    {"float samples", [](WavSpec& s) { s.format = 3, s.bits = 32; }, {}, "not PCM"},
    {"extensible float", [](WavSpec& s) { s.extensible = true, s.format = 3; }, {}, "not PCM"},
    {"8-bit", [](WavSpec& s) { s.bits = 8; }, {}, "not 16-bit"},
    {"six channels", [](WavSpec& s) { s.channels = 6; }, {}, "channel count"},
    {"zero sample rate", [](WavSpec& s) { s.sampleRate = 0; }, {}, "sample rate"},
    {"block size that lies", [](WavSpec& s) { s.blockAlign = 4; }, {}, "block size"},
    {"empty data", [](WavSpec& s) { s.samples.clear(); }, {}, "no samples"},
    {"data cut short", {}, [](Bytes& b) { b.resize(b.size() - 3); }, "truncated data"},
    {"not RIFF", {}, [](Bytes& b) { b[0] = 'X'; }, "not a RIFF WAVE"},
    {"header only", {}, [](Bytes& b) { b.resize(10); }, "too short"},
    {"format size beyond the file", {}, [](Bytes& b) { setU32(b, 16, 0xFFFFFFF0u); }, "truncated format"},
    {"unknown chunk claiming 4 GB", [](WavSpec& s) { s.extraChunkBeforeFormat = "xy"; },
     [](Bytes& b) { setU32(b, 16, 0xFFFFFFFFu); }, "no format chunk"},
    {"no data chunk", {}, [](Bytes& b) { b[36] = 'j'; }, "no data chunk"},
};

TEST(WavDecoder, DecodesGoodFilesAndRefusesBadOnesWithAReason) {
  for (const DecodeCase& c : kDecodeCases) {
    SCOPED_TRACE(c.name);
    WavSpec spec;
    if (c.edit) c.edit(spec);
    Bytes bytes = buildWav(spec);
    if (c.damage) c.damage(bytes);
    const engine::WavDecodeResult result = engine::decodeWav(bytes);
    if (!c.error) {
      ASSERT_TRUE(result.clip) << result.error;
      EXPECT_EQ(result.clip->channels, spec.channels);
      EXPECT_EQ(result.clip->sampleRate, static_cast<int>(spec.sampleRate));
      EXPECT_EQ(result.clip->samples, spec.samples);
    } else {
      EXPECT_FALSE(result.clip);
      // Matched as a fragment, so the decoder may word the rest of its reason freely.
      EXPECT_NE(result.error.find(c.error), std::string::npos) << "reason given: " << result.error;
    }
  }
}

TEST(WavDecoder, EveryTruncationIsRefusedWithoutReadingPastTheEnd) {
  WavSpec spec;
  spec.channels = 2;
  spec.extraChunkBeforeFormat = "odd";
  const Bytes whole = buildWav(spec);
  // The uncut file must decode, or the refusals below would prove nothing about truncation.
  ASSERT_TRUE(engine::decodeWav(whole).clip);
  // Stops one byte short of the whole file. The data chunk is last, so even the longest prefix
  // lacks part of a sample.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    // A copy of exactly `size` bytes, so the sanitizer sees any read beyond it.
    const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_FALSE(engine::decodeWav(prefix).clip) << "a file cut to " << size << " bytes was accepted";
  }
}

TEST(WavDecoder, RandomDamageNeverYieldsMoreSamplesThanTheFileHolds) {
  WavSpec spec;
  spec.extraChunkBeforeFormat = "metadata";
  const Bytes whole = buildWav(spec);
  // A fixed seed gives the same damage in each run, so a failure can be repeated.
  std::mt19937 random(1234);
  for (int round = 0; round < 3000; ++round) {
    Bytes damaged = whole;
    // One to four bytes are overwritten. A new value may equal the old one or land in a sample, so
    // a round may well still decode; both outcomes are checked.
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int f = 0; f < flips; ++f) damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
    const engine::WavDecodeResult result = engine::decodeWav(damaged);
    if (result.clip) {
      // Samples are 16-bit, so a clip claiming more than half the file's byte count would hold
      // data that the file never had.
      EXPECT_LE(result.clip->samples.size() * 2, damaged.size());
      EXPECT_TRUE(result.clip->channels == 1 || result.clip->channels == 2);
    } else {
      EXPECT_FALSE(result.error.empty());
    }
  }
}

}  // namespace
