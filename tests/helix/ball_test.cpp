/*
 * Drops a ball onto one slab and checks what a touch does to its velocity, to the run's flags and
 * to the clips. BallScene builds the scene, untilBounce steps it up to the frame in which the ball
 * turns upwards, and the tests then read body, GameManager3's flags and the sound sources. The
 * flags and AudioManager::instance are static and outlive a scene: BallScene's constructor clears
 * the flags, the sound tests clear the instance. The sound fixture also installs its audio output
 * before a test builds its scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "helix/audio_manager.h"
#include "helix/game_manager3.h"
#include "helix/players.h"
#include "helix/segment_materials.h"
#include "platform/audio/audio_output.h"
#include "platform/core/runtime.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace {

constexpr float kStep = 0.02f;

// A ball with the game's component over one wide slab whose renderer carries `material` (none:
// no renderer at all), and a sound registry whose four entries have their own short clips.
class BallScene {
 public:
  explicit BallScene(const char* material, glm::vec3 start, glm::vec3 velocity) {
    GameManager3::gameOver = false;
    GameManager3::levelCompleted = false;
    // The builder runs inside loadSceneNow below and writes body through `this`, so body is null
    // until that call returns.
    runtime.scenes().add("Ball", [=, this](engine::Runtime& rt) {
      auto& registry = rt.createObject("AudioManager").addComponent<AudioManager>();
      for (const char* name : {"bounce", "game over", "win level", "whoosh"})
        registry.sounds.push_back({name, clip(name), 1.0f, 1.0f, false, {}});
      engine::Object& slab = rt.createObject("Slab");
      // Centred on the origin and 1 high, the slab has its top at y = 0.5, so the ball touches it
      // with its centre at 0.75.
      slab.addComponent<engine::BoxCollider>().size = {40.0f, 1.0f, 40.0f};
      // With no friction on the slab or the ball, a touch has nothing to take horizontal speed
      // with, which the Bounce test relies on.
      slab.getComponent<engine::BoxCollider>()->friction = 0.0f;
      if (material) slab.addComponent<engine::MeshRenderer>().material().name = material;
      engine::Object& ball = rt.createObject("Ball");
      ball.setPosition(start);
      body = &ball.addComponent<engine::Rigidbody>();
      body->setVelocity(velocity);
      auto& sphere = ball.addComponent<engine::SphereCollider>();
      sphere.radius = 0.25f;
      sphere.friction = 0.0f;
      ball.addComponent<Players>().playerRB = body;
    });
    runtime.loadSceneNow("Ball");
  }

  // Runs frames until the falling ball is sent up; false if it never is.
  bool untilBounce(int maxFrames = 400) {
    for (int i = 0; i < maxFrames; ++i) {
      // Sampled ahead of the frame, so after a bounce it still holds the velocity the ball came in
      // with.
      before = body->velocity();
      runtime.runFrame(kStep);
      // Only the turn from resting or falling to rising counts. A second call starts at 6 upwards
      // and so has to wait until the ball has come down and been sent up again.
      if (before.y <= 0.0f && body->velocity().y > 0.0f) return true;
    }
    return false;
  }

  bool playing(const char* name) {
    for (const Sound& s : AudioManager::instance->sounds)
      if (s.name == name) return s.source->isPlaying();
    // An unknown name also gives false, so a misspelt one would satisfy an EXPECT_FALSE.
    return false;
  }
  // Stops every clip, so that playing() afterwards tells only of clips started since.
  void silence() {
    for (const Sound& s : AudioManager::instance->sounds) s.source->stop();
  }

  engine::Runtime runtime;
  engine::Rigidbody* body = nullptr;
  glm::vec3 before{0.0f};

 private:
  static engine::ClipPtr clip(const char* name) {
    engine::ClipData data;
    data.sampleRate = 22050;
    // 11025 samples at 22050 a second make half a second of mono sound, or 25 frames of kStep.
    data.samples.assign(11025, 3000);
    return std::make_shared<engine::AudioClip>(name, std::move(data));
  }
};

struct Drop {
  // The gap between the underside of the ball and the top of the slab, not the height of its
  // centre.
  float height;
  glm::vec3 velocity;
};

class Bounce : public testing::TestWithParam<Drop> {};

TEST_P(Bounce, LeavesExactlyTheBounceForceUpAndTheHorizontalSpeedAsItWas) {
  const Drop& c = GetParam();
  // Half the slab, the ball's radius and the gap: a drop of 2 starts the centre at 2.75.
  BallScene scene(segment_materials::kSafe, {0.0f, 0.5f + 0.25f + c.height, 0.0f}, c.velocity);
  ASSERT_TRUE(scene.untilBounce());
  const glm::vec3 after = scene.body->velocity();
  // Compared exactly and with one value for every drop: the speed of impact must not leak into the
  // bounce.
  EXPECT_EQ(after.y, 6.0f);
  // The bounce keeps the horizontal speed; the contact itself may nudge it within solver precision.
  EXPECT_NEAR(after.x, c.velocity.x, 1e-4f);
  EXPECT_NEAR(after.z, c.velocity.z, 1e-4f);
  EXPECT_FALSE(GameManager3::gameOver || GameManager3::levelCompleted);
  // The next touch bounces it again, the same.
  ASSERT_TRUE(scene.untilBounce());
  EXPECT_EQ(scene.body->velocity().y, 6.0f);
}

// A barely falling ball, two moving sideways, one of them from far up, and one thrown downwards.
// At 2 a second the fastest covers 16 in the 400 frames of the first wait, within the slab's 20
// from centre to edge.
INSTANTIATE_TEST_SUITE_P(Drops, Bounce,
                         testing::Values(Drop{0.05f, {0.0f, 0.0f, 0.0f}}, Drop{2.0f, {1.5f, 0.0f, -0.75f}},
                                         Drop{30.0f, {-0.5f, 0.0f, 2.0f}}, Drop{1.0f, {0.0f, -14.0f, 0.0f}}),
                         [](const testing::TestParamInfo<Drop>& info) { return "drop" + std::to_string(info.index); });

class BallSounds : public testing::Test {
 protected:
  void SetUp() override {
    output_ = engine::AudioOutput::open(engine::AudioOutput::Mode::Loopback);
    engine::setAudioOutput(output_.get());
    // Skipping leaves out the test body but TearDown still runs, so the output installed above is
    // taken out again.
    if (!output_->available()) GTEST_SKIP() << "no loopback audio device";
    AudioManager::instance = {};
  }
  // The engine was given a plain pointer, which must be cleared while output_ still owns the
  // device.
  void TearDown() override { engine::setAudioOutput(nullptr); }
  std::unique_ptr<engine::AudioOutput> output_;
};

TEST_F(BallSounds, HazardLosesTheRunWithBounceAndGameOver) {
  BallScene scene(segment_materials::kUnsafe, {0.0f, 2.0f, 0.0f}, glm::vec3(0.0f));
  ASSERT_TRUE(scene.untilBounce());
  EXPECT_TRUE(GameManager3::gameOver);
  EXPECT_FALSE(GameManager3::levelCompleted);
  EXPECT_TRUE(scene.playing("bounce"));
  EXPECT_TRUE(scene.playing("game over"));
  EXPECT_FALSE(scene.playing("win level"));
  // A hazard sends the ball up just as a safe slab does; losing shows only in the flag and the
  // extra clip.
  EXPECT_EQ(scene.body->velocity().y, 6.0f);
}

TEST_F(BallSounds, LastRingCompletesTheLevelOnceAndThenOnlyBounces) {
  BallScene scene(segment_materials::kLastRing, {0.0f, 2.0f, 0.0f}, glm::vec3(0.0f));
  ASSERT_TRUE(scene.untilBounce());
  EXPECT_TRUE(GameManager3::levelCompleted);
  EXPECT_TRUE(scene.playing("bounce"));
  EXPECT_TRUE(scene.playing("win level"));
  // The first touch's "win level" may still be sounding and would be mistaken for a second start.
  scene.silence();
  ASSERT_TRUE(scene.untilBounce());
  EXPECT_TRUE(scene.playing("bounce"));
  EXPECT_FALSE(scene.playing("win level")) << "win level plays once";
  EXPECT_FALSE(GameManager3::gameOver);
}

TEST_F(BallSounds, OtherMaterialsAndMissingRenderersOnlyBounce) {
  // The cast gives the list one element type; a bare nullptr would stop it from being deduced.
  for (const char* material : {"Pole", "safe (instance)", static_cast<const char*>(nullptr)}) {
    BallScene scene(material, {0.0f, 2.0f, 0.0f}, glm::vec3(0.0f));
    ASSERT_TRUE(scene.untilBounce()) << (material ? material : "no renderer");
    EXPECT_EQ(scene.body->velocity().y, 6.0f);
    EXPECT_TRUE(scene.playing("bounce"));
    EXPECT_FALSE(scene.playing("game over") || scene.playing("win level"));
    EXPECT_FALSE(GameManager3::gameOver || GameManager3::levelCompleted);
    // SetUp runs once for all three scenes, so the instance is cleared here before the next one is
    // built.
    AudioManager::instance = {};
  }
}

}  // namespace
