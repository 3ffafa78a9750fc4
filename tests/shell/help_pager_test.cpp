/*
 * Checks the three help pages of the main menu and of the in-game menu with the same tests, run
 * once for each row of kPagers. A row reaches its menu through MenuGame and calls the manager's
 * methods directly instead of clicking buttons. The page objects are fetched only after the scene
 * has started, since they belong to the manager living in it.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "shell/game_manager.h"
#include "shell/main_manager.h"
#include "tests/shell/menu_fixture.h"

namespace {

// Which pages a menu has and how it turns them, so one table serves both menus.
struct Pager {
  const char* scene;
  std::function<std::array<engine::ObjectRef, 3>(MenuGame&)> pages;
  // The rows of kPagers fill these by position, so the order here must match theirs.
  std::function<void(MenuGame&)> right, left, open, close;
};

const Pager kPagers[] = {
    {"MainScene",
     [](MenuGame& g) {
       return std::array{g.mainMenu().HelpImg1, g.mainMenu().HelpImg2, g.mainMenu().HelpImg3};
     },
     [](MenuGame& g) { g.mainMenu().RightHelpBtn(); }, [](MenuGame& g) { g.mainMenu().LeftHelpBtn(); },
     [](MenuGame& g) { g.mainMenu().MainHelpButton(); }, [](MenuGame& g) { g.mainMenu().MainHelpButtonExit(); }},
    {"GameScene",
     [](MenuGame& g) {
       return std::array{g.gameMenu().HelpImg1, g.gameMenu().HelpImg2, g.gameMenu().HelpImg3};
     },
     [](MenuGame& g) { g.gameMenu().RightHelpBtn(); }, [](MenuGame& g) { g.gameMenu().LeftHelpBtn(); },
     [](MenuGame& g) { g.gameMenu().HelpButton(); }, [](MenuGame& g) { g.gameMenu().HelpButtonExit(); }},
};

// Gives the index of the single active page, -1 for none and -2 for several. If a turn to page 1
// left page 0 on, the loop would store 0, meet page 1 and return -2, so a page left behind fails
// the test.
int shownPage(const std::array<engine::ObjectRef, 3>& pages) {
  int shown = -1;
  for (int i = 0; i < 3; ++i) {
    // activeSelf() leaves the parents out, so the page can be read while the help panel is closed.
    if (!pages[static_cast<std::size_t>(i)]->activeSelf()) continue;
    if (shown != -1) return -2;  // more than one
    shown = i;
  }
  return shown;
}

// Puts the pages in a known state; -1 matches no index and switches all three off.
void showOnly(const std::array<engine::ObjectRef, 3>& pages, int page) {
  for (int i = 0; i < 3; ++i) pages[static_cast<std::size_t>(i)]->setActive(i == page);
}

// The game scene is reached through the main menu and its play button, the main menu directly. The
// string_view makes the comparison go by characters, not by pointer.
void startIn(MenuGame& game, const char* scene) {
  if (std::string_view(scene) == "GameScene")
    game.startGame();
  else
    game.start(scene);
}

TEST(HelpPager, TurnsPagesInARing) {
  struct Turn {
    int from;
    bool right;
    int to;
  };
  // -1: no page shown, which neither arrow changes.
  const Turn turns[] = {{0, true, 1},  {1, true, 2},  {2, true, 0},   {0, false, 2},
                        {1, false, 0}, {2, false, 1}, {-1, true, -1}, {-1, false, -1}};
  for (const Pager& pager : kPagers) {
    MenuGame game;
    startIn(game, pager.scene);
    const auto pages = pager.pages(game);
    pager.open(game);
    for (const Turn& turn : turns) {
      SCOPED_TRACE(std::string(pager.scene) + " from " + std::to_string(turn.from) + (turn.right ? " right" : " left"));
      // Each turn sets its own starting page, so the rows do not depend on one another.
      showOnly(pages, turn.from);
      (turn.right ? pager.right : pager.left)(game);
      EXPECT_EQ(shownPage(pages), turn.to);
    }
  }
}

TEST(HelpPager, StartsOnTheFirstPageAndKeepsThePageAcrossClosing) {
  for (const Pager& pager : kPagers) {
    SCOPED_TRACE(pager.scene);
    MenuGame game;
    startIn(game, pager.scene);
    const auto pages = pager.pages(game);
    // Read before the panel is opened: the first page is already the active one in the freshly
    // started scene.
    EXPECT_EQ(shownPage(pages), 0);
    pager.open(game);
    pager.right(game);
    pager.close(game);
    pager.open(game);
    EXPECT_EQ(shownPage(pages), 1);
  }
}

}  // namespace
