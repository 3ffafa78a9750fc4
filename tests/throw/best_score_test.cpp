// The game over of the ball-throw game: what the panel shows and what the store keeps.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "modes/throw/game_controller.h"
#include "tests/throw/throw_game.h"

namespace {

// Lets the clock run out on a game of `score` baskets.
void finish(ThrowGame& g, std::int32_t score) {
  // Score and clock are set on the running game. At 0.02 s a frame, 0.05 goes to 0.03, 0.01 and
  // then -0.01 in the third frame, which leaves the other three for the game over to show its
  // panel and to repeat.
  g.game().score = score;
  g.game().Timer = 0.05f;
  g.frames(6);
}

// An empty `stored` means that the key is absent, which is a different start from a stored 0.
struct BestCase {
  const char* name;
  std::optional<std::int32_t> stored;
  std::int32_t score;
  std::int32_t shownBest;
  std::int32_t storedAfter;
};

class ThrowBestScore : public testing::TestWithParam<BestCase> {};

TEST_P(ThrowBestScore, ThePanelShowsTheScoreAndTheBestThatTheStoreKeeps) {
  const BestCase& c = GetParam();
  ThrowGame g;
  // Written before start, so that the scene loads with this best already in the store.
  if (c.stored) g.store.setInt("BestScore", *c.stored);
  g.start();
  finish(g, c.score);
  EXPECT_TRUE(g.game().GameOverPannel->activeSelf());
  EXPECT_EQ(g.runtime.time().timeScale(), 0.0f);
  EXPECT_EQ(g.label("socreText2"), std::to_string(c.score));
  EXPECT_EQ(g.label("BestScoreText"), std::to_string(c.shownBest));
  ASSERT_TRUE(g.store.hasKey("BestScore"));
  // The fallback of -1 matches no expected value, so a missing key can't pass for a best of 0.
  EXPECT_EQ(g.store.getInt("BestScore", -1), c.storedAfter);
  EXPECT_FALSE(g.store.hasUnsavedChanges()) << "saved right after the write";
  EXPECT_FALSE(g.store.hasKey("bestscore")) << "the tower's best is a key of its own";
}

// The last argument names each test after its case; such names may hold only letters, digits and
// underscores, and must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, ThrowBestScore,
                         testing::Values(BestCase{"LowerThanStored", 7, 5, 7, 7},
                                         BestCase{"HigherThanStored", 7, 9, 9, 9},
                                         BestCase{"NothingStoredNoBasket", std::nullopt, 0, 0, 0},
                                         BestCase{"EqualToStored", 7, 7, 7, 7}),
                         [](const testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

TEST(ThrowGameOver, RepeatsEveryFrameButWritesTheStoreOnce) {
  ThrowGame g;
  g.store.setInt("BestScore", 3);
  g.start();
  finish(g, 4);
  ASSERT_EQ(g.store.getInt("BestScore", -1), 4);
  ASSERT_FALSE(g.store.hasUnsavedChanges());
  // Another write that nothing saves: a save from a repeated game over would take it along.
  g.store.setInt("score", 12);
  // All thirty frames pass with the game over still up, so one more save in any of them would
  // clear the unsaved flag.
  g.frames(30);
  EXPECT_TRUE(g.store.hasUnsavedChanges()) << "the game over saved the store again";
  EXPECT_TRUE(g.game().GameOverPannel->activeSelf());
  EXPECT_EQ(g.label("BestScoreText"), "4");
}

TEST(ThrowGameOver, ContinueDuringTheGameOverLastsOneFrameAtMost) {
  ThrowGame g;
  g.start();
  finish(g, 2);
  // Continuing sets the time scale to 1 but leaves the clock below zero, so the next frame ends
  // the game again and stops time.
  g.game().PauseContinue();
  EXPECT_EQ(g.runtime.time().timeScale(), 1.0f);
  g.frames(1);
  EXPECT_EQ(g.runtime.time().timeScale(), 0.0f);
  EXPECT_TRUE(g.game().GameOverPannel->activeSelf());
}

TEST(ThrowGameOver, RetryLoadsTheGameAfreshWithTimeRunning) {
  ThrowGame g;
  g.start();
  finish(g, 2);
  g.game().GameOverReStart();
  // After the reload `game()` returns the new scene's controller, so no reference from before the
  // retry may be used here.
  g.frames(2);
  EXPECT_EQ(g.runtime.activeSceneName(), "Game");
  EXPECT_EQ(g.runtime.time().timeScale(), 1.0f);
  EXPECT_EQ(g.game().score, 0);
  EXPECT_FALSE(g.game().GameOverPannel->activeSelf());
  EXPECT_GT(g.game().Timer, 59.0f);
}

TEST(ThrowPause, StopsTheClockAndTheBallUntilContinue) {
  ThrowGame g;
  g.start();
  g.frames(10);
  g.game().PauseButton();
  const float left = g.game().Timer;
  g.frames(30);
  // Exact equality is meant: a paused clock must not lose even a fraction of a frame.
  EXPECT_EQ(g.game().Timer, left);
  EXPECT_TRUE(g.game().PausePannel->activeSelf());
  g.game().PauseContinue();
  g.frames(30);
  EXPECT_FALSE(g.game().PausePannel->activeSelf());
  EXPECT_LT(g.game().Timer, left);
}

TEST(ThrowClock, ShowsWholeSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Rounds to the nearest second, not down: 59.5 shows 60 and 59.49 shows 59. Just below zero the
  // text is "0" without a minus sign, while -0.6 already rounds to "-1".
  for (const Case& c : {Case{60.0f, "60"}, Case{59.98f, "60"}, Case{59.5f, "60"}, Case{59.49f, "59"}, Case{0.4f, "0"},
                        Case{-0.01f, "0"}, Case{-0.6f, "-1"}})
    EXPECT_EQ(wholeSeconds(c.seconds), c.text) << c.seconds;
}

}  // namespace
