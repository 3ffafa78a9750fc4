// The flight bot: what it chooses in a few plain situations, and a crash it recovers from
// through the death panel, all through the input state.

#include <gtest/gtest.h>

#include "harness/autoplay/flappy_bot.h"
#include "harness/autoplay/flight_plan.h"
#include "modes/flappy/game_state_manager.h"
#include "modes/flappy/score_manager_script.h"
#include "tests/flappy/flappy_game.h"

namespace {

// The planner cases use a 60 Hz frame, about 0.0167 s, while the scene test below steps by
// FlappyGame's own 0.02 s.
constexpr float kFrame = 1.0f / 60.0f;

// A view with the bird at x = 0 and no gaps set, so the cases that need pipes add their own. With
// radius 0.12 and the floor at -1.75, the bird touches down when its centre reaches -1.63.
autoplay::FlightView openSky(float y, float upSpeed) {
  autoplay::FlightView view;
  view.bird = {0.0f, y};
  view.upSpeed = upSpeed;
  view.radius = 0.12f;
  view.floorTop = -1.75f;
  return view;
}

TEST(FlightPlan, TapsToKeepOffTheFloorAndTheBottomPipeAndNotIntoTheTopOne) {
  struct Case {
    const char* name;
    autoplay::FlightView view;
    bool taps;
  };
  // At -1.45 the bird's underside is at -1.57, 0.18 over the floor; falling 3.0 a second takes
  // 0.05 a frame, so it has under four frames left.
  autoplay::FlightView aboveFloor = openSky(-1.45f, -3.0f);
  autoplay::FlightView underTopPipe = openSky(0.35f, -0.2f);
  underTopPipe.gaps = {{0.1f, -0.6f, 0.65f, 0.17f}};
  autoplay::FlightView overBottomPipe = openSky(-0.4f, -2.5f);
  overBottomPipe.gaps = {{0.1f, -0.6f, 0.65f, 0.17f}};
  autoplay::FlightView climbing = openSky(0.0f, 2.5f);
  climbing.gaps = {{0.6f, -0.6f, 0.65f, 0.17f}};
  const Case cases[] = {
      {"falling just over the floor", aboveFloor, true},
      {"inside a gap, close under its top pipe", underTopPipe, false},
      {"inside a gap, sinking onto its bottom pipe", overBottomPipe, true},
      {"climbing towards the middle of the next gap", climbing, false},
  };
  for (const Case& c : cases) EXPECT_EQ(autoplay::shouldTap(c.view, kFrame), c.taps) << c.name;
}

TEST(FlappyBot, StartsARunAndAfterACrashTapsTheRestartButton) {
  FlappyGame game;
  FlappyBot::install(game.runtime);
  game.start();
  game.frames(60);
  ASSERT_EQ(GameStateManager::GameState, GameState::Playing) << "the bot's first tap";
  // Kept to compare after the crash: a reloaded scene makes a new bird, and bird() looks it up
  // afresh on each call.
  const engine::ObjectHandle firstBird = game.bird().handle();
  game.bird().setPosition({game.bird().position().x, -1.6f, 0.0f});
  game.frames(2);
  ASSERT_EQ(GameStateManager::GameState, GameState::Dead);
  game.frames(90);
  EXPECT_NE(game.bird().handle(), firstBird) << "the scene was loaded again";
  game.frames(60);
  EXPECT_EQ(GameStateManager::GameState, GameState::Playing);
  // Twelve seconds of flight at 0.02 s a frame, long enough to pass more than three pairs.
  game.frames(600);
  EXPECT_EQ(GameStateManager::GameState, GameState::Playing);
  EXPECT_GT(ScoreManagerScript::Score, 3);
}

}  // namespace
