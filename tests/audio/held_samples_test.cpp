#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/audio/openal_output.h"
#include "tests/audio/loopback_fixture.h"

namespace {

using audio_tests::energy;
using audio_tests::Loopback;
using engine::OpenAlOutput;

// OpenAL Soft gives each of a context's 256 voices the filters of every effect send; the game
// uses no effects, so neither the device nor the tests' loopback may carry any.
TEST(HeldSamples, OutputsCarryNoEffectSends) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<OpenAlOutput>()> open;
  };
  const Case cases[] = {
      {"the sound device", [] { return OpenAlOutput::openDevice(); }},
      {"the loopback device", [] { return OpenAlOutput::openLoopback(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<OpenAlOutput> output = c.open();
    ASSERT_NE(output, nullptr) << "ALSOFT_DRIVERS=null gives a device that plays into nothing";
    EXPECT_EQ(output->effectSends(), 0);
  }
}

using HeldSamplesTest = Loopback;

// Once the output has copied a clip's samples into its buffer, the clip keeps no copy of its own,
// and still tells its length and plays to its end.
TEST_F(HeldSamplesTest, AClipWithABufferLetsItsOwnSamplesGo) {
  engine::setAudioOutput(nullptr);
  engine::ClipPtr unheld = engine::loadClip("sounds/whoosh.wav");
  engine::setAudioOutput(output_.get());
  ASSERT_NE(unheld, nullptr);
  ASSERT_EQ(unheld->backendBuffer(), 0u);
  ASSERT_FALSE(unheld->samples().empty()) << "with no output the samples are all there is";

  EXPECT_TRUE(whoosh_->samples().empty());
  EXPECT_DOUBLE_EQ(whoosh_->seconds(), unheld->seconds());
  EXPECT_EQ(whoosh_->channels(), unheld->channels());
  EXPECT_EQ(whoosh_->sampleRate(), unheld->sampleRate());

  engine::AudioSource& source = sourceOn("wind");
  source.setClip(whoosh_);
  source.play();
  EXPECT_GT(energy(listen(whoosh_->seconds() - 0.1)), 1e-4);
  EXPECT_TRUE(source.isPlaying());
  listen(0.2);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
