#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"

namespace {

// -1 dBFS: every sound leaves headroom, nothing clips.
constexpr int kPeakLimit = 29204;
// A sound may start or end only this close to zero (about -54 dBFS), or it clicks.
constexpr int kEdgeLimit = 64;

struct GameSound {
  const char* path;
  double minSeconds, maxSeconds;
  bool loop;
};
const GameSound kSounds[] = {
    {"sounds/bounce.wav", 0.1, 0.4, false},     {"sounds/whoosh.wav", 0.2, 0.8, false},
    {"sounds/win_level.wav", 0.8, 2.5, false},  {"sounds/game_over.wav", 0.6, 2.0, false},
    {"sounds/music_loop.wav", 8.0, 16.0, true}, {"sounds/flap.wav", 0.08, 0.3, false},
    {"sounds/point.wav", 0.2, 0.8, false},      {"sounds/death.wav", 0.4, 1.5, false},
};

TEST(GameSounds, LoadCleanWithHeadroomAndQuietEdges) {
  for (const GameSound& s : kSounds) {
    SCOPED_TRACE(s.path);
    engine::ClipPtr clip = engine::loadClip(s.path);
    ASSERT_NE(clip, nullptr);
    const auto& samples = clip->samples();
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GE(clip->seconds(), s.minSeconds);
    EXPECT_LE(clip->seconds(), s.maxSeconds);

    int peak = 0;
    int largestStep = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
      if (i > 0) largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LT(peak, kPeakLimit);
    EXPECT_GT(peak, kPeakLimit / 8) << "loud enough to be heard at the game's volumes";
    EXPECT_LE(std::abs(static_cast<int>(samples.front())), kEdgeLimit);
    EXPECT_LE(std::abs(static_cast<int>(samples.back())), kEdgeLimit);
    if (s.loop) {
      // Going round, the last sample is followed by the first: that step must be an ordinary one.
      EXPECT_LE(std::abs(samples.back() - samples.front()), std::max(largestStep / 20, 8));
    }
  }
}

TEST(GameSounds, StayWithinTheirSizeBudget) {
  std::uintmax_t total = 0;
  for (const GameSound& s : kSounds) {
    const auto path = engine::findAsset(s.path);
    ASSERT_TRUE(path) << s.path;
    total += std::filesystem::file_size(*path);
  }
  EXPECT_LT(total, 2u * 1024u * 1024u);
}

}  // namespace
