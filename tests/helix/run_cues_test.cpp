// The outcomes' looks: on the frame the ball touches a hazard the ball bursts and the camera
// shakes, over the frozen game; on the frame it lands on the last ring confetti flies. The panels
// come when they always came, and each cue is logged once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "helix/game_manager3.h"
#include "helix/run_cues.h"
#include "helix/segment_materials.h"
#include "platform/render/camera.h"
#include "shell/game_manager.h"
#include "tests/helix/helix_game.h"
#include "tests/support/log_capture.h"

namespace {

const engine::Camera& camera() { return *engine::Camera::main(); }

// How far the drawn view stands from the camera's own place, in world units.
float shakeOf(const engine::Camera& cam) {
  const engine::Object& o = cam.object();
  const glm::mat4 still = glm::lookAtLH(o.position(), o.position() + o.forward(), o.up());
  return glm::length(glm::vec3(glm::inverse(cam.view())[3]) - glm::vec3(glm::inverse(still)[3]));
}

int linesWith(const testing_support::LogCapture& log, const std::string& fragment) {
  return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                        [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

RunCues& cuesOf(HelixGame& game) { return *game.ball().getComponent<RunCues>(); }

// Runs frames until `flag` is set, at most 100; the frames it took.
int untilSet(HelixGame& game, const bool& flag) {
  int frames = 0;
  while (!flag && frames < 100) {
    game.frames(1);
    ++frames;
  }
  return frames;
}

TEST(RunCues, ALostRunBurstsTheBallAndShakesTheCameraOverTheFrozenGame) {
  testing_support::LogCapture log;
  HelixGame game;
  game.start(3);
  EXPECT_EQ(shakeOf(camera()), 0.0f) << "no shake while playing";
  game.dropOnto(*game.segment(*game.rings()[2], segment_materials::kUnsafe));
  untilSet(game, GameManager3::gameOver);
  ASSERT_TRUE(GameManager3::gameOver);

  // The frame of the hit.
  EXPECT_EQ(linesWith(log, "cue: run lost"), 1);
  const engine::ParticleSystem& shards = *cuesOf(game).lossBurst;
  EXPECT_GE(shards.particles().size(), 20u);
  EXPECT_GT(shakeOf(camera()), 0.0f);
  const glm::vec3 firstShard = shards.particles().front().position;

  // The next frame the game is frozen and the end screen is up, as without the cue.
  game.frames(1);
  EXPECT_EQ(game.runtime.time().timeScale(), 0.0f);
  EXPECT_TRUE(GameManager::instace->gameoverPannel->activeSelf());
  game.frames(5);
  EXPECT_GT(shakeOf(camera()), 0.0f) << "still shaking a few frames on";
  EXPECT_NE(shards.particles().front().position, firstShard) << "the shards fly on over the frozen game";

  // Within a second it has all settled; the cue was not played again.
  game.frames(60);
  EXPECT_EQ(shakeOf(camera()), 0.0f);
  EXPECT_TRUE(shards.particles().empty());
  EXPECT_EQ(linesWith(log, "cue: run lost"), 1);
  EXPECT_EQ(linesWith(log, "cue: level completed"), 0);
}

TEST(RunCues, ACompletedLevelThrowsConfettiAndShowsItsPanelAsBefore) {
  testing_support::LogCapture log;
  HelixGame game;
  game.start(1);
  game.dropOnto(*game.segment(*game.rings().back(), segment_materials::kLastRing));
  untilSet(game, GameManager3::levelCompleted);
  ASSERT_TRUE(GameManager3::levelCompleted);

  EXPECT_EQ(linesWith(log, "cue: level completed"), 1);
  const engine::ParticleSystem& confetti = *cuesOf(game).celebration;
  EXPECT_FALSE(confetti.particles().empty());
  EXPECT_EQ(shakeOf(camera()), 0.0f) << "a celebration does not shake";
  game.frames(1);
  EXPECT_TRUE(game.run().levelCompletedPanel->activeSelf());
  EXPECT_EQ(game.runtime.time().timeScale(), 1.0f);

  // The ball bounces on the last ring again and again: one celebration.
  game.frames(200);
  EXPECT_EQ(linesWith(log, "cue: level completed"), 1);
  EXPECT_EQ(linesWith(log, "cue: run lost"), 0);
}

}  // namespace
