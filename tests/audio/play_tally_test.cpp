// The starts a player hears, counted by the sources in their runtime, with or without a device.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/play_tally.h"
#include "platform/core/runtime.h"

namespace {

using engine::AudioOutput;
using engine::AudioSource;
using Plays = std::map<std::string, int>;

// A mono-or-default clip of constant samples, built in memory so that no asset is needed: 2205
// samples at 22050 per second, 0.1 s for one channel.
engine::ClipPtr clip(const char* name) {
  engine::ClipData data;
  data.sampleRate = 22050;
  data.samples.assign(2205, 1000);
  return std::make_shared<engine::AudioClip>(name, std::move(data));
}

TEST(PlayTally, CountsEachStartAPlayerHearsUnderItsName) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> act;
    // Compared as a whole map, so an empty one means that no name was entered at all, not even
    // with a count of zero.
    Plays expected;
  };
  const Case cases[] = {
      {"a named source, twice",
       [](AudioSource& s) {
         s.play();
         s.play();
       },
       {{"bounce", 2}}},
      {"a one-shot, by its clip's name", [](AudioSource& s) { s.playOneShot(clip("point")); }, {{"point", 1}}},
      {"an unnamed source, such as music",
       [](AudioSource& s) {
         s.setName("");
         s.play();
       },
       {}},
      {"without a clip",
       [](AudioSource& s) {
         s.setClip(nullptr);
         s.play();
         s.playOneShot(nullptr);
       },
       {}},
      {"muted",
       [](AudioSource& s) {
         s.setMute(true);
         s.play();
         s.playOneShot(clip("point"));
       },
       {}},
      {"disabled",
       [](AudioSource& s) {
         s.setEnabled(false);
         s.play();
       },
       {}},
      {"on an inactive object",
       [](AudioSource& s) {
         s.object().setActive(false);
         s.playOneShot(clip("point"));
       },
       {}},
  };
  // The same counts are expected in both modes, so counting must not depend on a device being
  // there to play the sound.
  for (AudioOutput::Mode mode : {AudioOutput::Mode::None, AudioOutput::Mode::Loopback}) {
    std::unique_ptr<AudioOutput> output = AudioOutput::open(mode);
    engine::setAudioOutput(output.get());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (mode == AudioOutput::Mode::None ? ", no device" : ", a device"));
      // A new runtime for each case, because the tally belongs to it and would otherwise carry
      // over.
      engine::Runtime runtime;
      auto& source = runtime.createObject("ball").addComponent<AudioSource>();
      source.setName("bounce");
      // Named differently from the source on purpose: two calls to play() must give {"bounce", 2},
      // which shows that the source's name is the key and not the clip's.
      source.setClip(clip("bounce clip"));
      c.act(source);
      EXPECT_EQ(engine::PlayTally::of(runtime).plays(), c.expected);
    }
    // Must come before output is destroyed at the end of this pass, or the engine would be left
    // with a dangling pointer.
    engine::setAudioOutput(nullptr);
  }
}

// Each runtime keeps its own counts: one made after another starts from none.
TEST(PlayTally, BelongsToItsRuntime) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    engine::Runtime runtime;
    auto& source = runtime.createObject("ball").addComponent<AudioSource>();
    source.setName("whoosh");
    source.setClip(clip("whoosh"));
    source.play();
    // The second run expects 1 again; counts shared between runtimes would give 2.
    EXPECT_EQ(engine::PlayTally::of(runtime).plays(), (Plays{{"whoosh", 1}}));
  }
}

}  // namespace
