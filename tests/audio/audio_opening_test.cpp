#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_opening.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"
#include "tests/audio/loopback_fixture.h"

namespace {

using engine::AudioOpening;
using engine::AudioOutput;

// The output opens on a worker while the caller goes on; once taken, it is the main thread's
// like any other: clips get their buffers on it and what plays is heard.
TEST(AudioOpening, TheTakenOutputPlaysOnTheCallersThread) {
  // The null driver stands in for sound hardware, as it does under CTest.
  setenv("ALSOFT_DRIVERS", "null", 0);
  struct Case {
    const char* name;
    AudioOutput::Mode mode;
    bool available;
    bool readBack;
  };
  const Case cases[] = {
      {"no sound", AudioOutput::Mode::None, false, false},
      {"the device", AudioOutput::Mode::Device, true, false},
      {"the loopback", AudioOutput::Mode::Loopback, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioOpening opening(c.mode);
    std::unique_ptr<AudioOutput> output = opening.take();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(opening.take(), nullptr) << "an output is handed over once";
    EXPECT_EQ(output->available(), c.available);
    engine::setAudioOutput(output.get());
    {
      engine::Runtime runtime;
      engine::ClipPtr clip = engine::loadClip("sounds/bounce.wav");
      ASSERT_NE(clip, nullptr);
      EXPECT_EQ(clip->backendBuffer() != 0, c.available);
      auto& source = runtime.createObject("ball").addComponent<engine::AudioSource>();
      source.setClip(clip);
      source.play();
      EXPECT_EQ(source.isPlaying(), c.available);
      const std::vector<float> heard = output->render(4096);
      EXPECT_EQ(!heard.empty() && !audio_tests::silent(heard), c.readBack);
    }
    engine::setAudioOutput(nullptr);
  }
}

// An opening given up before its output is taken (a start-up that failed on the way) waits for
// the worker and closes what it opened.
TEST(AudioOpening, AnOutputNeverTakenIsClosed) {
  setenv("ALSOFT_DRIVERS", "null", 0);
  for (AudioOutput::Mode mode : {AudioOutput::Mode::None, AudioOutput::Mode::Device, AudioOutput::Mode::Loopback}) {
    { AudioOpening abandoned(mode); }
    AudioOpening again(mode);
    std::unique_ptr<AudioOutput> output = again.take();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->available(), mode != AudioOutput::Mode::None);
  }
}

}  // namespace
