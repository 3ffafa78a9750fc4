// After a crash: the restart test at the screen point, the reload with the class-wide state it
// keeps, and the way back to the menu.

#include <gtest/gtest.h>

#include "modes/flappy/flappy_script.h"
#include "modes/flappy/game_state_manager.h"
#include "modes/flappy/score_manager_script.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "tests/flappy/flappy_game.h"

namespace {

// A game whose bird came down on the floor.
void crash(FlappyGame& game) {
  // One tap and then nothing, so the bird drops to the floor by itself. The helper returns void
  // because ASSERT_TRUE needs that, and a failure there leaves only the helper, not the test that
  // called it.
  game.start();
  game.press();
  ASSERT_TRUE(game.flyUntilDead(300));
}

TEST(Restart, WithNoInputTheScreenOriginIsTestedEveryFrame) {
  FlappyGame game;
  crash(game);
  // Kept to tell a reload from a run that merely goes on: a reloaded scene has a new bird with
  // another handle.
  const engine::ObjectHandle bird = game.bird().handle();
  game.frames(120);
  EXPECT_EQ(GameStateManager::GameState, GameState::Dead) << "the floor lies under the origin, not the button";
  EXPECT_EQ(game.bird().handle(), bird);

  // A button moved under the screen origin restarts the run with nobody touching anything.
  const glm::vec3 origin = engine::Camera::main()->screenToWorld({0.0f, 0.0f, 0.0f});
  engine::Object& button = *game.object("RestartButton");
  // A little off centre, so the point has to be inside the button's area rather than exactly at
  // its position. The button keeps its own depth.
  button.setPosition({origin.x + 0.3f, origin.y + 0.1f, button.position().z});
  game.frames();
  EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
  EXPECT_NE(game.bird().handle(), bird) << "the scene was loaded anew";
  EXPECT_EQ(game.runtime.activeSceneName(), "Flappy");
}

TEST(Restart, APressOrAnyFingerOnTheButtonRestartsAndOneElsewhereDoesNot) {
  struct Case {
    const char* name;
    bool onButton;
    bool finger;
    // Read only for the finger cases; for a press it is a filler.
    engine::TouchPhase phase;
  };
  const Case cases[] = {
      {"a press on it", true, false, engine::TouchPhase::Began},
      {"a finger resting on it", true, true, engine::TouchPhase::Stationary},
      {"a finger moving on it", true, true, engine::TouchPhase::Moved},
      {"a press beside it", false, false, engine::TouchPhase::Began},
      {"a finger beside it", false, true, engine::TouchPhase::Stationary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlappyGame game;
    crash(game);
    game.frames(5);
    // The misses land 420 canvas units above or below the button, in the same column.
    const glm::vec2 at = c.onButton ? game.restartOnScreen() : game.restartOnScreen() + glm::vec2(0.0f, 420.0f);
    if (c.finger) {
      game.runtime.input().setTouches({{0, at, {0.0f, 0.0f}, c.phase}});
    } else {
      game.press(at);
    }
    game.frames();
    EXPECT_EQ(GameStateManager::GameState, c.onButton ? GameState::Intro : GameState::Dead);
  }
}

TEST(Restart, WithoutItsColliderTheButtonNeverRestarts) {
  FlappyGame game;
  crash(game);
  // Emptying the reference takes away only what the hit test looks at; the button stays in place,
  // and the press still lands on it.
  game.script().restartButtonGameCollider = {};
  game.press(game.restartOnScreen());
  game.frames(3);
  EXPECT_EQ(GameStateManager::GameState, GameState::Dead);
}

TEST(Restart, TheNextRunShowsTheLastScoreUntilItsFirstTap) {
  FlappyGame game;
  game.start();
  game.press();
  game.frames();
  // Set by hand to a two-digit score, so that both the tens and the units can be checked after the
  // reload.
  ScoreManagerScript::Score = 12;
  ASSERT_TRUE(game.flyUntilDead(300));
  game.press(game.restartOnScreen());
  game.frames(2);
  ASSERT_EQ(GameStateManager::GameState, GameState::Intro);
  // Looked up only after the reload, because the display of the crashed run went away with its
  // scene.
  const ScoreManagerScript& display = *game.runtime.findFirst<ScoreManagerScript>();
  EXPECT_EQ(ScoreManagerScript::Score, 12);
  EXPECT_TRUE(display.Tens->object().activeSelf());
  // 12 shows the 1 in the tens and sprite 2 in the units. With the score back at 0 the tens are
  // hidden again.
  EXPECT_EQ(display.Units->picture, display.numberSprites[2]);
  EXPECT_TRUE(game.object("IntroGUI")->activeSelf());
  EXPECT_FALSE(game.object("DeathGUI")->activeSelf());
  game.press();
  game.frames();
  EXPECT_EQ(ScoreManagerScript::Score, 0);
  EXPECT_FALSE(display.Tens->object().activeSelf());
}

TEST(Restart, BackLeavesForTheMenuAndTheNextVisitStartsAtTheIntro) {
  FlappyGame game;
  crash(game);
  engine::Object* back = game.object("BackButton");
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->getComponent<engine::Button>()->click());
  game.frames(2);
  EXPECT_EQ(game.runtime.activeSceneName(), "MainScene");
  EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
  game.runtime.loadScene("Flappy");
  // No tap in these frames: the Dead state of the last visit must not carry over, and the run must
  // not start by itself.
  game.frames(30);
  EXPECT_EQ(GameStateManager::GameState, GameState::Intro);
  EXPECT_TRUE(game.object("IntroGUI")->activeSelf());
}

}  // namespace
