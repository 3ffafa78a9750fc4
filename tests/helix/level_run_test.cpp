/*
 * Plays whole levels of the game scene and checks score, progress bar, panels and stored values.
 * Rings are passed by moving the ball below them, and a run is won or lost by dropping it onto a
 * segment of the matching material. The outcome flags are set in the frame of the touch, while
 * panels, time scale and stored scores are checked a frame later, so the tests step once more
 * before reading them.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/pref_keys.h"
#include "helix/game_manager3.h"
#include "helix/helix_manager.h"
#include "helix/segment_materials.h"
#include "platform/physics3d/rigidbody.h"
#include "shell/game_manager.h"
#include "tests/helix/helix_game.h"

namespace {

TEST(LevelRun, FirstStartShowsLevelOneAndTwoAndAnEmptyBar) {
  HelixGame game;
  // Loaded without start(), so no level is in the store and the scene has to fall back on level 1.
  game.runtime.loadSceneNow("GameScene");
  game.frames(2);
  EXPECT_EQ(GameManager3::currentLevelIndex, 1);
  EXPECT_EQ(game.run().currentLevelText->text(), "1");
  EXPECT_EQ(game.run().nextLevelText->text(), "2");
  EXPECT_EQ(game.run().scoreText->text(), "0");
  EXPECT_EQ(game.run().gameProgressSlider->value(), 0.0f);
  EXPECT_EQ(game.runtime.time().timeScale(), 1.0f);
}

TEST(LevelRun, PassingRingsRaisesScoreAndBarInWholePercent) {
  HelixGame game;
  game.start(1);
  game.holdBall();
  GameManager3& run = game.run();

  // Exactly level with ring 1 (at -5) is not below it.
  game.putBall(-5.0f);
  // One ring passed and removed leaves 6 of 7: level 1 has six that count, at 0 down to -25, and
  // the last ring at -30.
  game.frames(3);
  EXPECT_EQ(run.numberOfPassedRings, 1) << "only the ring at 0 is above the ball";
  EXPECT_EQ(run.score, 1);
  EXPECT_EQ(run.gameProgressSlider->value(), 16.0f) << "1 of 6 rings is 16 %, not 17";
  EXPECT_EQ(run.scoreText->text(), "1");
  ASSERT_EQ(game.rings().size(), 6u);
  EXPECT_FLOAT_EQ(game.rings().front()->position().y, -5.0f);

  // A hair below the ring is enough, which together with the check above pins the comparison as
  // strict.
  game.putBall(-5.0001f);
  game.frames(1);
  EXPECT_EQ(run.numberOfPassedRings, 2);
  game.frames(1);
  EXPECT_EQ(game.rings().size(), 5u) << "the passed ring is gone the frame after";

  // Three rings (-10, -15, -20) in one frame: each counts.
  game.putBall(-22.0f);
  // The two passed before and these three make 5.
  game.frames(1);
  EXPECT_EQ(run.numberOfPassedRings, 5);
  EXPECT_EQ(run.score, 5);
  // Below the sixth ring at -25 but above the last one at -30, so the bar is full with one ring
  // left.
  game.putBall(-27.0f);
  game.frames(2);
  EXPECT_EQ(run.numberOfPassedRings, 6);
  EXPECT_EQ(run.gameProgressSlider->value(), 100.0f);
  EXPECT_EQ(game.rings().size(), 1u) << "the last ring is never passed";
  EXPECT_EQ(run.score, GameManager3::currentLevelIndex + 5);
}

// Drops the ball onto the last ring, passing every ring above it on the way.
void completeLevel(HelixGame& game) {
  // The ball is moved, not dropped through the tower, so the rings above are all passed at once.
  game.dropOnto(*game.segment(*game.rings().back(), segment_materials::kLastRing));
  for (int i = 0; i < 100 && !GameManager3::levelCompleted; ++i) game.frames(1);
  ASSERT_TRUE(GameManager3::levelCompleted);
  // The run reacts to the flag in a frame of its own, which shows the panel.
  game.frames(1);
}

TEST(LevelRun, CompletedLevelWaitsForFire1ThenStoresTheNextLevelAndReloads) {
  HelixGame game;
  game.start(4);
  // Pressed before the level is won, to show that the button alone does not advance the level.
  game.runtime.input().pressButton("Fire1");
  game.frames(1);
  game.runtime.input().releaseButton("Fire1");
  EXPECT_EQ(game.store.getInt(pref_keys::kCurrentLevelIndex.name, 0), 4) << "Fire1 while playing does nothing";

  completeLevel(game);
  // A handle can be compared after the reload has destroyed the object it came from.
  const engine::ObjectHandle finished = game.run().object().handle();
  EXPECT_TRUE(game.run().levelCompletedPanel->activeSelf());
  EXPECT_EQ(game.runtime.time().timeScale(), 1.0f) << "the ball goes on bouncing on the last ring";
  // Time alone must not move on to the next level.
  game.frames(30);
  EXPECT_EQ(game.store.getInt(pref_keys::kCurrentLevelIndex.name, 0), 4);
  EXPECT_EQ(game.run().object().handle(), finished);

  game.runtime.input().pressButton("Fire1");
  game.frames(1);
  game.runtime.input().releaseButton("Fire1");
  EXPECT_EQ(game.store.getInt(pref_keys::kCurrentLevelIndex.name, 0), 5);
  // The same two frames that start() runs after a load, so that the new tower is built and in the
  // simulation.
  game.frames(2);
  EXPECT_NE(game.run().object().handle(), finished) << "the game scene was loaded again";
  EXPECT_EQ(GameManager3::currentLevelIndex, 5);
  EXPECT_FALSE(GameManager3::levelCompleted);
  EXPECT_EQ(game.run().score, 0);
  // Five more than the level: 5 + 5.
  EXPECT_EQ(game.builder().numberOfRings, 10);
  EXPECT_EQ(game.run().currentLevelText->text(), "5");
  EXPECT_FALSE(game.store.hasKey(pref_keys::kScore.name)) << "a completed level stores no score";
  EXPECT_FALSE(game.store.hasKey(pref_keys::kBestScore.name));
}

// A run lost on the hazard of ring `ring`, with `storedBest` in the store beforehand (or none).
struct LostRun {
  int storedBest;  // -1: nothing stored
  // The larger of storedBest and the 2 points this run scores.
  int expectedBest;
};

class LostRunScreen : public testing::TestWithParam<LostRun> {};

TEST_P(LostRunScreen, ShowsAndStoresTheScoresTheSameOnEveryFrame) {
  const LostRun& c = GetParam();
  HelixGame game;
  // Has to come before the run ends; for -1 the key stays absent, which is a different case from a
  // stored 0.
  if (c.storedBest >= 0) game.store.setInt(pref_keys::kBestScore.name, c.storedBest);
  game.start(3);
  // Ring 2 is a middle ring, and every middle ring has hazards: passing the two above scores 2.
  engine::Object* hazard = game.segment(*game.rings()[2], segment_materials::kUnsafe);
  ASSERT_NE(hazard, nullptr);
  // Puts the ball below rings 0 and 1 in one move, which is where the score of 2 comes from.
  game.dropOnto(*hazard);
  for (int i = 0; i < 100 && !GameManager3::gameOver; ++i) game.frames(1);
  ASSERT_TRUE(GameManager3::gameOver);
  EXPECT_EQ(game.ballBody().velocity().y, 6.0f) << "the hazard bounces the ball once more";
  // The touch only sets the flag; this frame ends the run, freezing time and storing the scores.
  game.frames(1);

  GameManager& menu = *GameManager::instace;
  EXPECT_EQ(game.runtime.time().timeScale(), 0.0f);
  EXPECT_TRUE(menu.gameoverPannel->activeSelf());
  EXPECT_EQ(game.run().score, 2);
  const glm::vec3 frozenAt = game.ball().position();
  const auto stored = [&] {
    // A missing key reads as -1, which no score here can be mistaken for.
    return std::pair{game.store.getInt(pref_keys::kScore.name, -1), game.store.getInt(pref_keys::kBestScore.name, -1)};
  };
  const auto afterOne = stored();
  EXPECT_EQ(afterOne.first, 2);
  EXPECT_EQ(afterOne.second, c.expectedBest);
  EXPECT_EQ(menu.GameOverScoreText->text(), "2");
  EXPECT_EQ(menu.GameOverBestScoreText->text(), std::to_string(c.expectedBest));

  // Frames go on running at time scale 0, so the end of the run is handled again in each of them.
  game.frames(100);
  EXPECT_EQ(stored(), afterOne) << "100 calls of EndGame leave what one leaves";
  EXPECT_EQ(menu.GameOverScoreText->text(), "2");
  EXPECT_EQ(menu.GameOverBestScoreText->text(), std::to_string(c.expectedBest));
  EXPECT_EQ(game.ball().position(), frozenAt) << "nothing moves while the run is lost";
}

// No best yet, a tie, a lower best that is replaced by 2, and a higher one, 9, that must survive.
INSTANTIATE_TEST_SUITE_P(StoredBest, LostRunScreen,
                         testing::Values(LostRun{-1, 2}, LostRun{2, 2}, LostRun{1, 2}, LostRun{9, 9}),
                         [](const testing::TestParamInfo<LostRun>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // minus sign of -1 cannot be used.
                           return info.param.storedBest < 0 ? std::string("nothing")
                                                            : "best" + std::to_string(info.param.storedBest);
                         });

}  // namespace
