/*
 * Asks loadClip for sounds by asset path and checks the outcome: a clip with the expected format,
 * or a null pointer and a logged reason. The last test writes its own WAV files into an assets
 * folder next to the running test program, checks that they are found there, and deletes that
 * folder again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"
#include "tests/audio/wav_builder.h"
#include "tests/support/log_capture.h"

namespace {

TEST(ClipLoading, LoadsAGameSoundByItsAssetPath) {
  engine::ClipPtr clip = engine::loadClip("sounds/bounce.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "bounce");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->sampleRate(), 44100);
  EXPECT_GT(clip->seconds(), 0.1);
}

TEST(ClipLoading, UnusablePathsAreLoggedAndGiveNoClip) {
  const struct {
    std::string path;
    const char* logged;
  } cases[] = {
      {"sounds/no_such_sound.wav", "not found"},
      {"../CMakeLists.txt", "not found"},  // outside the assets folder
      {"sounds/../../CMakeLists.txt", "not found"},
      {"/etc/hostname", "not found"},
      {"", "not found"},
      {"sounds", "not a readable file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A new capture for each path, so that a message logged for one case cannot satisfy the checks
    // of the next.
    testing_support::LogCapture log;
    EXPECT_EQ(engine::loadClip(c.path), nullptr);
    EXPECT_TRUE(log.contains(c.logged));
    // The quotes are part of the match: the empty path must show up in the log as ''.
    EXPECT_TRUE(log.contains("'" + c.path + "'"));
  }
}

// The folder beside the executable comes before the source tree, which is how an installed game
// finds its files; a damaged file there is refused with the decoder's reason.
TEST(ClipLoading, AssetsBesideTheExecutableComeFirst) {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  ASSERT_FALSE(error);
  const auto folder = exe.parent_path() / "assets" / "sounds";
  std::filesystem::create_directories(folder);
  auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything looks it up.
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  audio_tests::WavSpec stereo;
  stereo.channels = 2;
  write("clip_loading_stereo.wav", audio_tests::buildWav(stereo));
  auto broken = audio_tests::buildWav({});
  // One byte short of what the headers were written for, which is what the decoder must notice.
  broken.resize(broken.size() - 1);
  write("clip_loading_broken.wav", broken);

  const auto found = engine::findAsset("sounds/clip_loading_stereo.wav");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, folder / "clip_loading_stereo.wav");
  engine::ClipPtr clip = engine::loadClip("sounds/clip_loading_stereo.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 2);

  testing_support::LogCapture log;
  EXPECT_EQ(engine::loadClip("sounds/clip_loading_broken.wav"), nullptr);
  EXPECT_TRUE(log.contains("truncated data"));
  // Takes away the whole folder, not just the two files; passing error keeps a failed removal from
  // throwing.
  std::filesystem::remove_all(exe.parent_path() / "assets", error);
}

}  // namespace
