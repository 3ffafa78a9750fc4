/*
 * Checks the AudioManager that is kept across scene loads: which one survives, whose entries it
 * holds, and what Play starts. The first group listens to real sources on a loopback device and is
 * skipped where there is none; the second reads the play tally instead. AudioManager::instance is
 * shared by the whole process, so the setups clear it before a registry is made. Sources exist
 * once a first frame has run, so Play comes after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "helix/audio_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/play_tally.h"
#include "platform/core/runtime.h"

namespace {

using engine::Object;
using engine::Runtime;

// A short tone, long enough to still be playing when the test looks.
engine::ClipPtr tone(const char* name, float hz) {
  engine::ClipData data;
  data.sampleRate = 22050;
  // 22050 samples at 22050 per second make one second of sound; the peak of 8000 stays well below
  // the 32767 a 16-bit sample can hold.
  for (int i = 0; i < 22050; ++i)
    data.samples.push_back(
        static_cast<std::int16_t>(8000 * std::sin(6.2831853f * hz * static_cast<float>(i) / 22050.0f)));
  return std::make_shared<engine::AudioClip>(name, std::move(data));
}

class SoundRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = engine::AudioOutput::open(engine::AudioOutput::Mode::Loopback);
    engine::setAudioOutput(output_.get());
    // A skip leaves before runtime_ is made; TearDown still runs, and resetting an empty pointer
    // does nothing.
    if (!output_->available()) GTEST_SKIP() << "no loopback audio device";
    // A registry still held from an earlier test would make this test's first one count as the
    // newcomer.
    AudioManager::instance = {};
    bounce_ = tone("bounce", 220.0f);
    whoosh_ = tone("whoosh", 660.0f);
    runtime_ = std::make_unique<Runtime>();
    // Each load of this scene brings its own registry; the first entries differ per scene.
    runtime_->scenes().add("GameScene", [this](Runtime& rt) {
      auto& registry = rt.createObject("AudioManager").addComponent<AudioManager>();
      registry.sounds = {{"bounce", bounce_, 1.0f, 1.0f, false, {}},
                         {"bounce", whoosh_, 1.0f, 1.0f, false, {}},
                         {"whoosh", whoosh_, 1.0f, 1.0f, false, {}}};
      // The first load keeps three entries; later loads drop the first and have two, so the list's
      // size tells which scene a registry came from.
      if (loads_++ > 0) registry.sounds.erase(registry.sounds.begin());
    });
  }
  void TearDown() override {
    // The runtime goes first, while the output its sources were made for is still set and alive;
    // output_ itself is freed later, with the fixture.
    runtime_.reset();
    engine::setAudioOutput(nullptr);
  }

  int registries() {
    int n = 0;
    runtime_->forEachObject([&](const Object& o) { n += o.getComponent<AudioManager>() != nullptr; });
    return n;
  }

  std::unique_ptr<engine::AudioOutput> output_;
  engine::ClipPtr bounce_, whoosh_;
  std::unique_ptr<Runtime> runtime_;
  int loads_ = 0;
};

TEST_F(SoundRegistry, OneRegistrySurvivesReloadsConfiguredFromTheFirstScene) {
  runtime_->loadSceneNow("GameScene");
  runtime_->runFrame(0.016f);
  AudioManager* first = AudioManager::instance.get();
  ASSERT_NE(first, nullptr);

  runtime_->loadScene("GameScene");
  runtime_->runFrame(0.016f);  // the reload happens at the end of this frame
  EXPECT_EQ(registries(), 2) << "the kept registry and the new scene's";
  runtime_->runFrame(0.016f);  // the newcomer starts, sees the kept one and removes itself
  EXPECT_EQ(registries(), 1);
  EXPECT_EQ(AudioManager::instance.get(), first);
  ASSERT_EQ(first->sounds.size(), 3u) << "entries come from the first scene's list";
  EXPECT_EQ(runtime_->findFirst<AudioManager>(), first);
}

TEST_F(SoundRegistry, PlaysFirstEntryWithTheExactName) {
  runtime_->loadSceneNow("GameScene");
  runtime_->runFrame(0.016f);
  AudioManager& registry = *AudioManager::instance;
  // Looks at an entry's source by its position in the list: 0 and 1 share the name bounce, 2 is
  // whoosh.
  auto playing = [&](std::size_t i) { return registry.sounds[i].source->isPlaying(); };

  registry.Play("Bounce");
  registry.Play("bounce ");
  EXPECT_FALSE(playing(0) || playing(1) || playing(2)) << "names match exactly, case included";

  registry.Play("bounce");
  EXPECT_TRUE(playing(0));
  EXPECT_FALSE(playing(1)) << "a second entry of the same name is never played";
  registry.Play("whoosh");
  EXPECT_TRUE(playing(0) && playing(2)) << "different entries sound together";
  registry.Play("nothing");  // unknown names play nothing and do not fail
}

TEST_F(SoundRegistry, RemovedKeptRegistryIsReplacedByTheNextOne) {
  runtime_->loadSceneNow("GameScene");
  runtime_->runFrame(0.016f);
  // Removed before the next scene loads, so its registry finds no kept one and stays; two frames
  // are needed, one to load and one to start it.
  runtime_->remove(AudioManager::instance->object());
  runtime_->loadScene("GameScene");
  runtime_->runFrame(0.016f);
  runtime_->runFrame(0.016f);
  ASSERT_TRUE(AudioManager::instance.exists());
  EXPECT_EQ(AudioManager::instance->sounds.size(), 2u) << "the new scene's list, without its first entry";
  EXPECT_EQ(registries(), 1);
}

int timesPlayed(Runtime& runtime, const std::string& name) {
  const auto& plays = engine::PlayTally::of(runtime).plays();
  const auto found = plays.find(name);
  return found == plays.end() ? 0 : found->second;
}

// A registry of its own in a runtime of its own, its sources made.
AudioManager& startedRegistry(Runtime& runtime) {
  AudioManager::instance = {};
  auto& registry = runtime.createObject("AudioManager").addComponent<AudioManager>();
  registry.sounds = {{"tally bounce", tone("bounce", 220.0f), 1.0f, 1.0f, false, {}},
                     {"tally bounce", tone("whoosh", 660.0f), 1.0f, 1.0f, false, {}},
                     {"tally silent", nullptr, 1.0f, 1.0f, false, {}}};
  runtime.runFrame(0.016f);
  return registry;
}

// Counts need no sound device: they follow what the registry starts, not what the speakers do.
TEST(SoundRegistryTally, CountsOnlyTheStartsAPlayerHears) {
  Runtime runtime;
  AudioManager& registry = startedRegistry(runtime);

  registry.Play("tally bounce");
  registry.Play("tally bounce");
  registry.Play("Tally bounce");
  registry.Play("tally silent");
  registry.Play("tally nothing");
  // Of the five calls only the first two count: the third differs in case, the fourth has no clip
  // and the fifth no entry.
  EXPECT_EQ(timesPlayed(runtime, "tally bounce"), 2) << "counted by name";
  EXPECT_EQ(timesPlayed(runtime, "Tally bounce"), 0);
  EXPECT_EQ(timesPlayed(runtime, "tally silent"), 0) << "an entry without a clip plays nothing";
  EXPECT_EQ(timesPlayed(runtime, "tally nothing"), 0);

  registry.object().setActive(false);
  registry.Play("tally bounce");
  EXPECT_EQ(timesPlayed(runtime, "tally bounce"), 2) << "a switched-off registry is not heard";
  AudioManager::instance = {};
}

// The counts are those of one run: a game started after another hears nothing of the first's.
TEST(SoundRegistryTally, ARunStartsWithNothingPlayed) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "first run" : "second run");
    Runtime runtime;
    AudioManager& registry = startedRegistry(runtime);
    // In the second run the first has already counted one bounce, so a tally shared between
    // runtimes would read 1 here.
    EXPECT_EQ(timesPlayed(runtime, "tally bounce"), 0);
    registry.Play("tally bounce");
    EXPECT_EQ(timesPlayed(runtime, "tally bounce"), 1);
    // Cleared while the runtime still lives, so no reference to its registry is carried into the
    // next run.
    AudioManager::instance = {};
  }
}

}  // namespace
