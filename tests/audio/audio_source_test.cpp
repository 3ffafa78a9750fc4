/*
 * Plays two short clips through a loopback output and judges the result by the rendered samples as
 * well as by what the source says of itself. The tests move the sound on by calling listen with a
 * number of seconds, so expected ends can be worked out from a clip's length. Output and listener
 * volume are shared by all sources, so a test that changes them has to put them back before its
 * next case. Removing an object is followed by a frame, after which its sound has to be gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/audio/loopback_fixture.h"

namespace {

using audio_tests::energy;
using audio_tests::Loopback;
using audio_tests::silent;
using engine::AudioSource;

using AudioSourceTest = Loopback;

TEST_F(AudioSourceTest, PlayedBounceIsHeardUntilItEnds) {
  AudioSource& source = sourceOn("ball");
  source.setClip(bounce_);
  source.play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_GT(energy(listen(0.1)), 1e-3);
  // With the 0.1 s already heard, a full length more is sure to pass the end.
  listen(bounce_->seconds());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(silent(listen(0.05)));
}

TEST_F(AudioSourceTest, SilencingSettingsSilenceBeforeAndDuringPlay) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> silence;
    // Mute and zero volume let the sound run on unheard, so it still counts as playing; a pitch of
    // zero or below holds it, and it does not.
    bool stopsPlaying;
  };
  const Case cases[] = {
      {"mute", [](AudioSource& s) { s.setMute(true); }, false},
      {"volume 0", [](AudioSource& s) { s.setVolume(0.0f); }, false},
      {"listener volume 0", [](AudioSource&) { engine::setListenerVolume(0.0f); }, false},
      {"pitch 0", [](AudioSource& s) { s.setPitch(0.0f); }, true},
      {"negative pitch", [](AudioSource& s) { s.setPitch(-1.5f); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& before = sourceOn("before");
    before.setClip(bounce_);
    // Looped, so that neither the silence nor a false isPlaying can come from the clip having
    // ended.
    before.setLoop(true);
    c.silence(before);
    before.play();
    before.playOneShot(whoosh_);
    EXPECT_TRUE(silent(listen(0.2)));
    EXPECT_EQ(before.isPlaying(), !c.stopsPlaying);
    runtime_->remove(before.object());
    runtime_->runFrame(0.016f);
    // The listener's volume does not belong to the removed source; left at 0 it would silence the
    // second half of this case.
    engine::setListenerVolume(1.0f);

    AudioSource& during = sourceOn("during");
    during.setClip(bounce_);
    during.setLoop(true);
    during.play();
    // The source has to be heard first, or the silence afterwards would prove nothing.
    ASSERT_FALSE(silent(listen(0.05)));
    c.silence(during);
    listen(0.01);  // OpenAL glides gain changes over a few samples
    EXPECT_TRUE(silent(listen(0.2)));
    EXPECT_EQ(during.isPlaying(), !c.stopsPlaying);
    runtime_->remove(during.object());
    runtime_->runFrame(0.016f);
    engine::setListenerVolume(1.0f);
  }
}

TEST_F(AudioSourceTest, ListenerVolumeSetWithoutAnOutputHoldsOnceOneIsSet) {
  // The volume is set while there is no output to take it, so it must be remembered and applied to
  // the output set next.
  engine::setAudioOutput(nullptr);
  engine::setListenerVolume(0.0f);
  engine::setAudioOutput(output_.get());
  AudioSource& source = sourceOn("ball");
  source.setClip(bounce_);
  source.play();
  EXPECT_TRUE(silent(listen(0.1)));
  engine::setListenerVolume(1.0f);
  EXPECT_FALSE(silent(listen(0.05)));
}

TEST_F(AudioSourceTest, HeldPitchGoesOnFromWhereItHeld) {
  AudioSource& source = sourceOn("ball");
  source.setClip(whoosh_);
  source.setPitch(0.0f);
  source.play();
  EXPECT_TRUE(silent(listen(0.3)));
  EXPECT_FALSE(source.isPlaying());

  source.setPitch(1.0f);
  // Raising the pitch is enough to set the held sound going; no second play() is called.
  EXPECT_TRUE(source.isPlaying());
  // The clip has now run 0.1 s. Its length less 0.15 s more leaves 0.05 s to go, so it still
  // plays; the final 0.1 s takes it 0.05 s past its end.
  EXPECT_GT(energy(listen(0.1)), 1e-4);
  // The whole clip is still to come: it was held at its start, not run silently.
  listen(whoosh_->seconds() - 0.15);
  EXPECT_TRUE(source.isPlaying());
  listen(0.1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PitchAboveTheRangePlaysAtTheTop) {
  AudioSource& source = sourceOn("ball");
  source.setClip(whoosh_);
  source.setPitch(10.0f);
  // The limit is applied when the pitch is set, so reading it back gives 3 and not 10.
  EXPECT_FLOAT_EQ(source.pitch(), 3.0f);
  source.play();
  // Looks 0.02 s before and 0.02 s after a third of the clip's length. At an unlimited pitch of 10
  // it would have ended after a tenth, and the first check would fail.
  listen(whoosh_->seconds() / 3.0 - 0.02);
  EXPECT_TRUE(source.isPlaying());
  listen(0.04);
  EXPECT_FALSE(source.isPlaying()) << "three times as fast, a third of the time";
}

TEST_F(AudioSourceTest, PlayStartsOverFromTheBeginning) {
  AudioSource& source = sourceOn("ball");
  source.setClip(whoosh_);
  source.play();
  const auto firstStart = listen(0.05);
  listen(0.3);
  source.play();
  const auto restart = listen(0.05);
  ASSERT_EQ(firstStart.size(), restart.size());
  for (std::size_t i = 0; i < restart.size(); ++i) ASSERT_NEAR(restart[i], firstStart[i], 1e-4f) << "sample " << i;
  // Since the restart 0.05 s have run, so this stops 0.05 s short of the end. Counted from the
  // first play(), it would be 0.3 s past it.
  listen(whoosh_->seconds() - 0.1);
  EXPECT_TRUE(source.isPlaying()) << "without the restart it would have ended";
}

TEST_F(AudioSourceTest, TwoSoundsAtOnceAddUp) {
  struct Case {
    const char* name;
    std::function<void(bool, bool)> start;  // starts bounce and/or whoosh
  };
  const Case cases[] = {
      {"two sources",
       [this](bool bounce, bool whoosh) {
         // Both sources are set up in every take, even when one stays quiet, so the takes differ
         // only in what is started.
         AudioSource& a = sourceOn("a");
         AudioSource& b = sourceOn("b");
         a.setClip(bounce_);
         b.setClip(whoosh_);
         if (bounce) a.play();
         if (whoosh) b.play();
       }},
      {"a one-shot over the source's own sound",
       [this](bool bounce, bool whoosh) {
         AudioSource& a = sourceOn("a");
         a.setClip(bounce_);
         if (bounce) a.play();
         if (whoosh) a.playOneShot(whoosh_);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hear = [&](bool bounce, bool whoosh) {
      c.start(bounce, whoosh);
      auto heard = listen(0.25);
      listen(1.0);  // let everything end before the next take
      return heard;
    };
    const auto bounce = hear(true, false);
    const auto whoosh = hear(false, true);
    const auto both = hear(true, true);
    ASSERT_EQ(both.size(), bounce.size());
    float worst = 0.0f;
    // What remains after taking both single takes from the mix: samples of 0.2 and 0.1 should mix
    // to 0.3 and leave about 0. The worst sample decides, so a short dropout is not averaged away.
    for (std::size_t i = 0; i < both.size(); ++i) worst = std::max(worst, std::abs(both[i] - bounce[i] - whoosh[i]));
    EXPECT_LT(worst, 1e-3f) << "the mix is the sum of the two sounds";
    EXPECT_GT(energy(both), std::max(energy(bounce), energy(whoosh)));
    // Three silent takes would also pass the sum check, so each sound must be heard by itself.
    EXPECT_GT(energy(whoosh), 1e-4);
    EXPECT_GT(energy(bounce), 1e-4);
  }
}

TEST_F(AudioSourceTest, VolumeScalesWhatIsHeard) {
  // A negative scale means no one-shot: the clip is then played as the source's own sound.
  auto loudness = [&](float volume, float oneShotScale) {
    AudioSource& source = sourceOn("ball");
    source.setVolume(volume);
    if (oneShotScale < 0.0f) {
      source.setClip(bounce_);
      source.play();
    } else {
      source.playOneShot(bounce_, oneShotScale);
    }
    // Energy grows with the square of the volume, so half the volume gives a quarter of it; the
    // root brings the ratio back to 0.5.
    const double heard = std::sqrt(energy(listen(0.15)));
    runtime_->remove(source.object());
    runtime_->runFrame(0.016f);
    // Lets the removed sound's last samples run out before the next measurement.
    listen(0.2);
    return heard;
  };
  const double full = loudness(1.0f, -1.0f);
  EXPECT_NEAR(loudness(0.5f, -1.0f) / full, 0.5, 0.01);
  EXPECT_NEAR(loudness(1.0f, 0.25f) / full, 0.25, 0.01);
  // Here 0.5 times 0.5 gives 0.25, the same loudness as full volume with a scale of 0.25 above.
  EXPECT_NEAR(loudness(0.5f, 0.5f) / full, 0.25, 0.01) << "a one-shot plays at the source's volume times its scale";
}

TEST_F(AudioSourceTest, SourceThatMayNotPlayStaysSilent) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> prevent;
  };
  const Case cases[] = {
      {"inactive object", [](AudioSource& s) { s.object().setActive(false); }},
      {"inactive parent", [](AudioSource& s) { s.object().parent()->setActive(false); }},
      {"disabled component", [](AudioSource& s) { s.setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed by the inactive parent case; the others use the same set-up, so that only the
    // prevention differs.
    engine::Object& parent = runtime_->createObject("parent");
    AudioSource& source = sourceOn("child", &parent);
    source.setClip(bounce_);
    c.prevent(source);
    source.play();
    source.playOneShot(whoosh_);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(silent(listen(0.1)));
    runtime_->remove(parent);
    runtime_->runFrame(0.016f);
  }
}

TEST_F(AudioSourceTest, LoopRunsUntilStoppedOrUnlooped) {
  AudioSource& source = sourceOn("music");
  source.setClip(bounce_);
  source.setLoop(true);
  source.play();
  // Two and a half lengths pass two ends, so the source is in the middle of its third pass.
  listen(bounce_->seconds() * 2.5);
  EXPECT_TRUE(source.isPlaying());
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(silent(listen(0.05)));

  source.play();
  // Half of the second pass is left when the loop is switched off; one more length is enough to
  // finish it, but not a looping sound.
  listen(bounce_->seconds() * 1.5);
  source.setLoop(false);
  listen(bounce_->seconds());
  EXPECT_FALSE(source.isPlaying()) << "the pass under way is the last";
}

TEST_F(AudioSourceTest, PausedOutputHoldsItsSounds) {
  AudioSource& source = sourceOn("ball");
  source.setClip(whoosh_);
  source.play();
  listen(0.05);
  output_->pause(true);
  // The output is still rendered while paused and must give silence without ending the sound.
  EXPECT_TRUE(silent(listen(1.0)));
  output_->pause(false);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_GT(energy(listen(0.1)), 1e-4) << "the sound goes on where it was";
}

TEST_F(AudioSourceTest, RemovedSourceFallsSilent) {
  AudioSource& source = sourceOn("music");
  source.setClip(bounce_);
  // A looped sound does not end by itself, so the silence at the end must come from the removal.
  // The one-shot started with it has to stop as well.
  source.setLoop(true);
  source.play();
  source.playOneShot(whoosh_);
  ASSERT_FALSE(silent(listen(0.05)));
  runtime_->remove(source.object());
  runtime_->runFrame(0.016f);
  EXPECT_TRUE(silent(listen(0.2)));
}

TEST_F(AudioSourceTest, ClipsAndSourcesMayOutliveTheirOutput) {
  AudioSource& stale = sourceOn("stale");
  stale.setClip(bounce_);
  stale.play();
  // Keeps the clip alive past the fixture's own reference, so that it can be let go after the
  // second output is open.
  engine::ClipPtr staleClip = bounce_;

  // A second output takes over; the first one closes under the clip and the source.
  bounce_.reset();
  // Unset first, because the assignment below destroys the first output. The new one is opened
  // before that happens, as the right-hand side is evaluated first.
  engine::setAudioOutput(nullptr);
  output_ = engine::AudioOutput::open(engine::AudioOutput::Mode::Loopback);
  ASSERT_TRUE(output_->available());
  engine::setAudioOutput(output_.get());
  // What was playing went with its output; asking the source afterwards has to be answered, not
  // passed on to a closed output.
  EXPECT_FALSE(stale.isPlaying());

  engine::ClipPtr fresh = engine::loadClip("sounds/bounce.wav");
  AudioSource& current = sourceOn("current");
  current.setClip(fresh);
  staleClip.reset();  // must not free the new output's buffer that may carry the same id
  runtime_->remove(stale.object());
  runtime_->runFrame(0.016f);

  // Played after the stale clip and source are gone: had either taken the new output's buffer or
  // voice with it, this would be silent.
  current.play();
  EXPECT_TRUE(current.isPlaying());
  EXPECT_GT(energy(listen(0.1)), 1e-3);
}

}  // namespace
