/*
 * Checks that the autoplay bot plays through simulated touches alone. The fixture installs the bot
 * and then the UI input on a headless game, and each test loads a level, steps frames and reads
 * the pointer, the run and the tally. One test cuts the link from drag to tower and restores it;
 * the other forces a loss and waits for the retry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/pref_keys.h"
#include "harness/autoplay/autoplay_bot.h"
#include "harness/autoplay/run_tally.h"
#include "helix/game_manager3.h"
#include "helix/helix_manager.h"
#include "helix/rotator.h"
#include "platform/ui/ui_input.h"
#include "tests/helix/helix_game.h"

namespace {

// The game with the bot and the UI input that turns its taps into clicks, as the executable has.
class BotGame : public testing::Test {
 protected:
  void SetUp() override {
    AutoplayBot::install(game.runtime, std::nullopt);
    game.runtime.addSystem(&ui);
  }
  // Members are destroyed in reverse order, so `ui` dies before `game`; unregistering it here
  // keeps the runtime from holding a dead system.
  void TearDown() override { game.runtime.removeSystem(&ui); }
  HelixGame game;
  engine::UiInput ui{game.runtime};
};

TEST_F(BotGame, TurnsTheTowerOnlyThroughTheInput) {
  // `game.start` would run two frames at once; loading by hand lets the rotator be switched off
  // before the first.
  game.store.setInt(pref_keys::kCurrentLevelIndex.name, 2);
  game.runtime.loadSceneNow("GameScene");
  game.builder().object().getComponent<Rotator>()->setEnabled(false);
  game.frames(300);
  EXPECT_EQ(game.builder().object().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(game.runtime.input().pointerHeld()) << "a finger on the screen all along";
  EXPECT_EQ(game.run().numberOfPassedRings, 0) << "the first ring's gap never came under the ball";

  game.builder().object().getComponent<Rotator>()->setEnabled(true);
  // The extremes start inverted, so the first sample sets both.
  float leftmost = 1080.0f, rightmost = 0.0f;
  for (int i = 0; i < 400; ++i) {
    game.frames(1);
    leftmost = std::min(leftmost, game.runtime.input().pointerPosition().x);
    rightmost = std::max(rightmost, game.runtime.input().pointerPosition().x);
  }
  EXPECT_GT(rightmost - leftmost, 30.0f) << "the finger slides sideways";
  EXPECT_GE(leftmost, 0.0f);
  EXPECT_LE(rightmost, 1080.0f) << "and never off the screen";
  EXPECT_GE(RunTally::of(game.runtime).levelsCompleted(), 1) << "with the drag working it gets through";
  EXPECT_GE(game.store.getInt(pref_keys::kCurrentLevelIndex.name, 0), 3);
}

TEST_F(BotGame, TapsRetryAfterALostRunAndPlaysTheSameLevelAgain) {
  game.start(3);
  // A handle can still be compared after the reload has replaced the object.
  const engine::ObjectHandle lostRun = game.run().object().handle();
  GameManager3::gameOver = true;
  // At 0.02 s a frame this is 0.6 s, too soon for the retry; the next 30 frames reach 1.2 s.
  game.frames(30);
  EXPECT_EQ(game.runtime.time().timeScale(), 0.0f);
  EXPECT_EQ(game.run().object().handle(), lostRun) << "a moment on the end-of-game screen first";
  game.frames(30);
  EXPECT_NE(game.run().object().handle(), lostRun) << "the retry button loaded the level again";
  EXPECT_FALSE(GameManager3::gameOver);
  EXPECT_EQ(GameManager3::currentLevelIndex, 3);
  EXPECT_EQ(game.runtime.time().timeScale(), 1.0f);
  EXPECT_EQ(RunTally::of(game.runtime).runsLost(), 1);
  EXPECT_EQ(RunTally::of(game.runtime).levelsCompleted(), 0);
}

}  // namespace
