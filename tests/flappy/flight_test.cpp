// The bird in the real flight scene: the taps that start and carry it, its nose, its hover before
// the first tap, and what touches it in each state.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "modes/flappy/flappy_script.h"
#include "modes/flappy/game_state_manager.h"
#include "modes/flappy/score_manager_script.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "tests/flappy/flappy_game.h"

namespace {

using Travel = FlappyScript::FlappyYAxisTravelState;

// A trigger of the given tag where the bird is now, as a pipe or a gap would be.
engine::Object& tagAtBird(FlappyGame& game, const char* tag) {
  engine::Object& zone = game.runtime.createObject(std::string(tag) + " zone");
  zone.setTag(tag);
  // Centred on the bird, the box reaches 0.3 to each side. At 0.02 a frame the bird is still
  // inside it after the two or three frames the tests run.
  zone.setPosition(game.bird().position());
  auto& box = zone.addComponent<engine::BoxCollider2D>();
  box.isTrigger = true;
  box.size = {0.6f, 0.6f};
  return zone;
}

// One finger at the point where press() lands by default, without movement, so that the phase
// alone decides the outcome.
void touchWith(engine::InputState& input, engine::TouchPhase phase) {
  input.setTouches({{0, {540.0f, 1500.0f}, {0.0f, 0.0f}, phase}});
}

TEST(Flight, TheTapThatLeavesTheIntroBoostsInTheSameFrame) {
  FlappyGame game;
  game.start();
  game.frames(30);
  ScoreManagerScript::Score = 7;
  // A sideways drift and a fall, so that the exact velocity below proves the boost replaces both
  // parts.
  game.body().setVelocity({0.4f, -2.0f});
  game.press();
  game.frames();
  EXPECT_EQ(GameStateManager::GameState, GameState::Playing);
  // Exact equality also fixes the order within the frame: a gravity step after the boost would
  // leave 3 - 9.81 x 0.02 = 2.804.
  EXPECT_EQ(game.body().velocity(), glm::vec2(0.0f, 3.0f));
  EXPECT_EQ(ScoreManagerScript::Score, 0);
  EXPECT_FALSE(game.object("IntroGUI")->activeSelf());
  EXPECT_EQ(game.plays("flap"), 1);
}

TEST(Flight, EachKindOfTapStartsTheRunAndNothingElseDoes) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since none of the lambdas captures anything.
    void (*act)(engine::InputState&);
    bool starts;
  };
  const Case cases[] = {
      {"a pointer press",
       [](engine::InputState& in) {
         in.pressPointer({540.0f, 1500.0f});
       },
       true},
      {"a finger lifted", [](engine::InputState& in) { touchWith(in, engine::TouchPhase::Ended); }, true},
      {"Jump let go", [](engine::InputState& in) { in.releaseButton("Jump"); }, true},
      {"Jump pressed", [](engine::InputState& in) { in.pressButton("Jump"); }, false},
      {"a finger put down", [](engine::InputState& in) { touchWith(in, engine::TouchPhase::Began); }, false},
      {"a finger moving", [](engine::InputState& in) { touchWith(in, engine::TouchPhase::Moved); }, false},
      {"Fire1 pressed", [](engine::InputState& in) { in.pressButton("Fire1"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh game for each case, because a tap that works leaves the Intro for good.
    FlappyGame game;
    game.start();
    // "Jump" is let go only after it was held.
    if (std::string(c.name) == "Jump let go") game.runtime.input().pressButton("Jump");
    // For the release case these frames also show that holding Jump does not start the run.
    game.frames(5);
    EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
    c.act(game.runtime.input());
    game.frames();
    EXPECT_EQ(GameStateManager::GameState, c.starts ? GameState::Playing : GameState::Intro);
    EXPECT_EQ(game.plays("flap"), c.starts ? 1 : 0);
  }
}

TEST(Flight, JumpDoesNothingUntilItIsLetGo) {
  FlappyGame game;
  game.start();
  game.press();
  game.frames();
  game.frames(10);
  const int flaps = game.plays("flap");
  game.runtime.input().pressButton("Jump");
  // Eighteen frames after the boost the speed is about 3 - 18 x 0.196 = -0.53. Had pressing Jump
  // flapped, the bird would still be climbing, at about 1.4 or more.
  game.frames(8);
  EXPECT_EQ(game.plays("flap"), flaps);
  EXPECT_LT(game.body().velocity().y, 0.0f);
  game.runtime.input().releaseButton("Jump");
  game.frames();
  EXPECT_EQ(game.plays("flap"), flaps + 1);
  EXPECT_EQ(game.body().velocity(), glm::vec2(0.0f, 3.0f));
}

TEST(Flight, ABoostWhileFallingFastReplacesTheFallWithExactlyTheJumpSpeed) {
  FlappyGame game;
  game.start();
  game.press();
  game.frames();
  // Raised first so that the long fall does not end on the floor. After 55 frames the speed is
  // about 3 - 1.1 x 9.81 = -7.8, past the -7 asserted next.
  game.bird().setPosition(game.bird().position() + glm::vec3(0.0f, 3.5f, 0.0f));
  game.frames(55);
  ASSERT_LT(game.body().velocity().y, -7.0f);
  game.body().setVelocity({0.8f, game.body().velocity().y});
  game.press();
  game.frames();
  EXPECT_EQ(game.body().velocity(), glm::vec2(0.0f, 3.0f)) << "neither added to the fall nor keeping a sideways drift";
}

TEST(Flight, BeforeTheFirstTapAForceHoldsTheBirdNearItsHeight) {
  FlappyGame game;
  game.start();
  // Sinking faster than 1 a second: mass x 5500 x step pushes up for one step, against gravity.
  game.body().setVelocity({0.0f, -2.0f});
  game.frames();
  // In numbers: 5500 x 0.02 = 110, less 9.81 is 100.19, and over one step that adds 2.004, so the
  // speed goes from -2 to about 0.004.
  EXPECT_NEAR(game.body().velocity().y, -2.0f + (5500.0f * FlappyGame::kStep - 9.81f) * FlappyGame::kStep, 1e-3f);
  game.body().setVelocity({0.0f, -0.9f});
  game.frames();
  // Gravity alone takes it to -1.096. That is past the limit, but the push only comes with the
  // next frame, which looks at the speed again.
  EXPECT_NEAR(game.body().velocity().y, -0.9f - 9.81f * FlappyGame::kStep, 1e-4f) << "slow enough: no push";

  // Whenever it sinks past 1 a second it is pushed back up, so it bobs instead of falling; a
  // heavier bird gets a force to match and bobs the same.
  game.body().mass = 3.0f;
  // Both start beyond any speed the bird reaches, so the first frame replaces them.
  float slowest = 1e9f, fastest = -1e9f;
  const float startX = game.bird().position().x;
  for (int i = 0; i < 300; ++i) {
    game.frames();
    slowest = std::min(slowest, game.body().velocity().y);
    fastest = std::max(fastest, game.body().velocity().y);
  }
  // The lowest speed comes from a bird sinking at just 1, which is not pushed yet and loses one
  // more step of gravity: -1 - 0.196 = -1.196.
  EXPECT_GE(slowest, -1.0f - 9.81f * FlappyGame::kStep - 1e-3f);
  // A push from just past -1 ends near -1 + 2.004 = 1.004, so 1.1 leaves a little room.
  EXPECT_LE(fastest, 1.1f);
  EXPECT_GT(fastest, 0.5f) << "it rises again after each push";
  EXPECT_NEAR(game.bird().position().x - startX, 300 * FlappyGame::kStep, 1e-3f) << "flying on at XSpeed";
  EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
}

TEST(Flight, TwentyThreeRisingStepsTurnTheNoseFromLowestToHighest) {
  // On the null world no gravity changes the speed, so the bird keeps rising or sinking just as
  // the test sets it.
  FlappyGame game(true);
  game.start();
  game.press();
  game.frames();
  game.body().setVelocity({0.0f, -1.0f});
  // Sinking turns the nose 3 degrees a frame, so 40 frames cover 120 degrees, enough to reach the
  // lower stop from here.
  game.frames(40);
  ASSERT_EQ(game.script().noseAngle(), -90.0f);
  EXPECT_EQ(game.script().travelState(), Travel::GoingDown);

  game.body().setVelocity({0.0f, 0.5f});
  // Rising turns it 6 degrees a frame: 22 frames add 132, from -90 to 42. The 23rd would give 48
  // and is held at 45.
  game.frames(22);
  EXPECT_EQ(game.script().noseAngle(), 42.0f);
  game.frames();
  EXPECT_EQ(game.script().noseAngle(), 45.0f);
  game.frames(5);
  EXPECT_EQ(game.script().noseAngle(), 45.0f);
  EXPECT_EQ(game.script().travelState(), Travel::GoingUp);
  // Turns the bird's own x axis into the world and measures its angle, so the rotation is checked
  // as well as the number the script keeps.
  const glm::vec3 nose = game.bird().rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(glm::degrees(std::atan2(nose.y, nose.x)), 45.0f, 1e-3f) << "the bird's own turn follows";

  // Not climbing is sinking: a speed of exactly 0 turns the nose down.
  game.body().setVelocity({0.0f, 0.0f});
  game.frames();
  EXPECT_EQ(game.script().noseAngle(), 42.0f);
  EXPECT_EQ(game.script().travelState(), Travel::GoingDown);
}

TEST(Flight, BeforeTheFirstTapGapsPipesAndTheFloorCountForNothing) {
  FlappyGame game;
  game.start();
  tagAtBird(game, "Pipeblank");
  tagAtBird(game, "Pipe");
  game.frames(3);
  // Low enough to touch the floor, which would end a run that had begun.
  game.bird().setPosition({game.bird().position().x, -1.6f, 0.0f});
  game.frames(3);
  EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
  EXPECT_EQ(ScoreManagerScript::Score, 0);
  // Neither count can be negative, so a sum of 0 means both are 0.
  EXPECT_EQ(game.plays("point") + game.plays("death"), 0);
}

TEST(Flight, AGapScoresWithItsSoundAndAPipeEndsTheRunWithOneDeathSound) {
  FlappyGame game;
  game.start();
  game.press();
  game.frames();
  tagAtBird(game, "Pipeblank");
  game.frames(2);
  EXPECT_EQ(ScoreManagerScript::Score, 1);
  EXPECT_EQ(game.plays("point"), 1);
  // The gap's zone is still around the bird at this point; the score checked at the end shows that
  // staying in it does not count again.
  tagAtBird(game, "Pipe");
  game.frames(2);
  EXPECT_EQ(GameStateManager::GameState, GameState::Dead);
  EXPECT_TRUE(game.object("DeathGUI")->activeSelf());
  EXPECT_EQ(game.plays("death"), 1);

  // Dead: falling onto the floor, resting there and passing another gap change nothing.
  const float x = game.bird().position().x;
  // Four seconds, time enough to fall to the floor and for the nose to turn all the way down.
  game.frames(200);
  EXPECT_NEAR(game.bird().position().x, x, 1e-4f) << "a dead bird no longer flies on";
  EXPECT_LT(game.bird().position().y, -1.5f) << "but it falls";
  EXPECT_EQ(game.script().noseAngle(), -90.0f);
  // New zones, so that the dead bird really enters something instead of only staying in the old
  // ones.
  tagAtBird(game, "Pipeblank");
  tagAtBird(game, "Pipe");
  game.frames(3);
  EXPECT_EQ(ScoreManagerScript::Score, 1);
  EXPECT_EQ(game.plays("point"), 1);
  EXPECT_EQ(game.plays("death"), 1);
}

TEST(Flight, TheFloorEndsTheRun) {
  FlappyGame game;
  game.start();
  game.press();
  // One boost and no more taps: the bird rises about 0.46 and then drops, well within these 4
  // seconds.
  ASSERT_TRUE(game.flyUntilDead(200));
  EXPECT_EQ(game.plays("death"), 1);
  // A pipe would end the run too. The frames stop at the death, so the height tells which of the
  // two it was.
  EXPECT_LT(game.bird().position().y, -1.4f) << "it came down on the floor";
}

TEST(Flight, EscapeAsksToQuitAndTheFrameStillRuns) {
  FlappyGame game;
  game.start();
  game.runtime.input().pressKey(engine::Key::Escape);
  // Both inputs fall in the same frame, so the run starting below shows that Escape did not cut
  // the bird's update short.
  game.press();
  game.frames();
  EXPECT_TRUE(game.app.quitRequested());
  EXPECT_EQ(GameStateManager::GameState, GameState::Playing);
}

TEST(Flight, WithTheSoundSwitchedOffTheClipsAreSilent) {
  FlappyGame game;
  // A stored 1 means the sound is off. It is set before the scene loads, and a silenced clip does
  // not add to the play counts.
  game.store.setInt("SoundCheck", 1);
  game.start();
  game.press();
  game.frames();
  EXPECT_EQ(GameStateManager::GameState, GameState::Playing);
  EXPECT_EQ(game.plays("flap"), 0);
}

}  // namespace
