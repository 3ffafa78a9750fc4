// The end-of-game screen of the real game scene under the pointer: after a lost run a player's
// finger is often still dragging, and a drag that happens to end on MAIN MENU must not leave.

#include <gtest/gtest.h>

#include <vector>

#include "helix/game_manager3.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"
#include "tests/shell/menu_fixture.h"

namespace {

class EndScreen : public ::testing::Test {
 protected:
  EndScreen() : ui(game.runtime) { game.runtime.addSystem(&ui); }
  ~EndScreen() override {
    game.runtime.removeSystem(&ui);
    GameManager3::gameOver = false;
  }

  // Plays into a lost run and returns where the screen's MAIN MENU button shows.
  glm::vec2 lose() {
    game.startGame();
    GameManager3::gameOver = true;
    game.frames(2);
    EXPECT_TRUE(game.shown("GameOverPanel"));
    const engine::UiRect::Box box = game.object("GameOverMenuButton")->getComponent<engine::UiRect>()->box();
    return (box.min + box.max) * 0.5f;
  }
  void drag(glm::vec2 from, const std::vector<glm::vec2>& path) {
    engine::InputState& input = game.runtime.input();
    input.pressPointer(from);
    game.frames();
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      input.movePointer(path[i]);
      game.frames();
    }
    input.releasePointer(path.back());
    game.frames(3);
  }
  std::string scene() { return game.runtime.activeSceneName(); }

  MenuGame game;
  engine::UiInput ui;
};

TEST_F(EndScreen, ADragThatStartsAndEndsOnMainMenuStaysInTheGame) {
  const glm::vec2 menu = lose();
  drag(menu, {menu + glm::vec2(-250.0f, 40.0f), menu + glm::vec2(-120.0f, 10.0f), menu});
  EXPECT_EQ(scene(), "GameScene");
  EXPECT_TRUE(game.shown("GameOverPanel"));
}

TEST_F(EndScreen, ATapWithAFewPixelsOfJitterGoesToTheMainMenu) {
  const glm::vec2 menu = lose();
  drag(menu, {menu + glm::vec2(6.0f, -4.0f), menu + glm::vec2(3.0f, 2.0f)});
  EXPECT_EQ(scene(), "MainScene");
}

}  // namespace
