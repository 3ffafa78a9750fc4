/*
 * Checks that the audio calls work when nothing can be heard: with an output opened in silent
 * mode, with no output set, and with a device on OpenAL's null driver. In the silent cases
 * settings must be stored and read back while playback does nothing and logs nothing. The current
 * output and the listener volume are shared by the whole process, so the tests put them back
 * before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"
#include "tests/support/log_capture.h"

namespace {

using engine::AudioOutput;

TEST(NoOutput, EverySoundCallQuietlyDoesNothing) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<AudioOutput>()> open;
  };
  const Case cases[] = {
      {"output opened with no sound", [] { return AudioOutput::open(AudioOutput::Mode::None); }},
      {"no output set at all", [] { return nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AudioOutput> output = c.open();
    engine::setAudioOutput(output.get());
    if (output) {
      EXPECT_FALSE(output->available());
      // With no sound there is nothing to mix, so asking for 512 frames gives an empty vector, not
      // 512 zeros.
      EXPECT_TRUE(output->render(512).empty());
      output->pause(true);
      output->pause(false);
    }
    engine::Runtime runtime;
    testing_support::LogCapture log;

    engine::ClipPtr clip = engine::loadClip("sounds/bounce.wav");
    ASSERT_NE(clip, nullptr) << "clips load without an output; they just have no buffer";
    EXPECT_EQ(clip->backendBuffer(), 0u);
    auto& source = runtime.createObject("ball").addComponent<engine::AudioSource>();
    source.setClip(clip);
    source.setVolume(0.4f);
    // A negative pitch is within the accepted range, so this must pass without a log line before
    // 1.5 replaces it.
    source.setPitch(-2.0f);
    source.setPitch(1.5f);
    source.setLoop(true);
    source.setMute(true);
    source.setMute(false);
    source.play();
    source.playOneShot(clip, 0.5f);
    EXPECT_FALSE(source.isPlaying());
    source.stop();
    engine::setListenerVolume(0.3f);
    runtime.runFrame(0.016f);

    // The message calls front() on the lines, which is valid because gtest evaluates it just when
    // the check fails, and then there is at least one line.
    EXPECT_TRUE(log.lines().empty()) << "first line: " << log.lines().front();
    EXPECT_FLOAT_EQ(engine::listenerVolume(), 0.3f) << "the setting is kept for a later output";
    EXPECT_FLOAT_EQ(source.volume(), 0.4f);
    EXPECT_FLOAT_EQ(source.pitch(), 1.5f);
    engine::setListenerVolume(1.0f);
    // Cleared while the output still exists; the unique_ptr destroys it at the end of this round.
    engine::setAudioOutput(nullptr);
  }
}

TEST(NoOutput, SettingsAreKeptWithinTheirRanges) {
  engine::Runtime runtime;
  auto& source = runtime.createObject("ball").addComponent<engine::AudioSource>();
  // One input goes to all three settings, which clamp differently: volume and listener volume to
  // 0..1, pitch to -3..3. So 5 becomes 1, 3 and 1, while -1 becomes 0, -1 and 0. NaN must end up
  // as 0, which a plain pair of comparisons would not ensure, since NaN compares false with
  // everything.
  const struct {
    float given, volume, pitch, listener;
  } cases[] = {{-1.0f, 0.0f, -1.0f, 0.0f},
               {2.0f, 1.0f, 2.0f, 1.0f},
               {-5.0f, 0.0f, -3.0f, 0.0f},
               {5.0f, 1.0f, 3.0f, 1.0f},
               {NAN, 0.0f, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    source.setVolume(c.given);
    source.setPitch(c.given);
    engine::setListenerVolume(c.given);
    EXPECT_FLOAT_EQ(source.volume(), c.volume);
    EXPECT_FLOAT_EQ(source.pitch(), c.pitch);
    EXPECT_FLOAT_EQ(engine::listenerVolume(), c.listener);
  }
  engine::setListenerVolume(1.0f);
}

// Under CTest the null driver stands in for sound hardware, so the device opens and plays.
TEST(DeviceOutput, NullDriverPlaysIntoNothing) {
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  if (!drivers || std::strcmp(drivers, "null") != 0) GTEST_SKIP() << "ALSOFT_DRIVERS is not null";
  auto output = AudioOutput::open(AudioOutput::Mode::Device);
  ASSERT_TRUE(output->available());
  EXPECT_GT(output->sampleRate(), 0);
  EXPECT_TRUE(output->render(64).empty()) << "a device is heard, not read back";
  engine::setAudioOutput(output.get());
  {
    // The inner block ends the runtime, and the source still playing in it, before the output is
    // cleared and destroyed.
    engine::Runtime runtime;
    engine::ClipPtr clip = engine::loadClip("sounds/whoosh.wav");
    ASSERT_NE(clip, nullptr);
    auto& source = runtime.createObject("ball").addComponent<engine::AudioSource>();
    source.setClip(clip);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    output->pause(true);
    output->pause(false);
  }
  engine::setAudioOutput(nullptr);
}

}  // namespace
