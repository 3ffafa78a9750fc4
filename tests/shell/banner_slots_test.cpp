/*
 * The tests play through the menu with MenuGame and check its ad records: how often the top and
 * middle banners were loaded and which one is on screen. Opening a panel puts the middle banner up
 * and the top one down, and closing it swaps them back. AdmobTop and AdsMiddle are reached through
 * a shared Instance, which has to stay the same object across scene loads.
 */
#include <gtest/gtest.h>

#include "platform/ui/rect.h"
#include "services/ad_units.h"
#include "services/admob_top.h"
#include "services/ads_middle.h"
#include "tests/shell/menu_fixture.h"

namespace {

// The comparison adds 1 for an exact name match and 0 otherwise, so leftover duplicates raise the
// count.
int objectsNamed(MenuGame& game, std::string_view name) {
  int count = 0;
  game.runtime.forEachObject([&](engine::Object& o) { count += o.name() == name; });
  return count;
}

TEST(BannerSlots, MenuStartLoadsTheTopBannerOnceAndLeavesTheMiddleEmpty) {
  MenuGame game;
  game.start("MainScene");
  const auto& top = game.banner(ad_units::kTopBanner);
  EXPECT_TRUE(top.size.smart);
  EXPECT_EQ(top.position, engine::AdPosition::Top);
  EXPECT_EQ(top.loads, 1);
  EXPECT_TRUE(top.shown());
  const auto& middle = game.banner(ad_units::kMiddleBanner);
  EXPECT_EQ(middle.size.width, 300);
  EXPECT_EQ(middle.size.height, 250);
  EXPECT_EQ(middle.position, engine::AdPosition::Top);
  // The middle banner has a record from the start, but nothing is loaded for it until a panel
  // shows it.
  EXPECT_EQ(middle.loads, 0);
  EXPECT_FALSE(middle.shown());
}

TEST(BannerSlots, PanelsSwapTheBannersInPairs) {
  MenuGame game;
  game.start("MainScene");
  game.click("ExitButton");
  EXPECT_TRUE(game.middleShown());
  EXPECT_FALSE(game.topShown());
  game.click("ExitNoButton");
  EXPECT_FALSE(game.middleShown());
  EXPECT_TRUE(game.topShown());

  // The pause panel is the second to show the middle banner, after the exit panel, which makes the
  // two loads counted below.
  game.click("PlayButton");
  game.frames();
  game.click("PauseButton");
  EXPECT_TRUE(game.middleShown());
  EXPECT_FALSE(game.topShown());
  game.click("ContinueButton");
  EXPECT_FALSE(game.middleShown());
  EXPECT_TRUE(game.topShown());

  // Every show of the middle banner is a fresh ad; the top one never reloads.
  EXPECT_EQ(game.middleLoads(), 2);
  EXPECT_EQ(game.banner(ad_units::kTopBanner).loads, 1);
}

TEST(BannerSlots, ASecondMenuLoadMakesNoSecondBanner) {
  MenuGame game;
  game.start("MainScene");
  // The addresses are kept before the reloads, so equality afterwards proves that the first
  // objects survived and were not replaced.
  AdmobTop* top = AdmobTop::Instance.get();
  AdsMiddle* middle = AdsMiddle::Instance.get();
  game.load("GameScene");
  game.load("MainScene");
  game.load("MainScene");
  EXPECT_EQ(AdmobTop::Instance.get(), top);
  EXPECT_EQ(AdsMiddle::Instance.get(), middle);
  EXPECT_EQ(objectsNamed(game, "AdmobTop"), 1);
  EXPECT_EQ(objectsNamed(game, "AdsMiddle"), 1);
  EXPECT_EQ(game.ads.records().size(), 2u);
  EXPECT_EQ(game.banner(ad_units::kTopBanner).loads, 1);
  EXPECT_TRUE(game.topShown());
}

TEST(BannerSlots, EverySceneStartsWithTheMiddleBannerDownAndTheTopOneUp) {
  // Both ways out of the pause panel, which had the middle banner up and the top one down.
  struct Exit {
    // ask opens a question in the pause panel, confirm answers it, and scene is the one that must
    // be active afterwards.
    const char* ask;
    const char* confirm;
    const char* scene;
  };
  for (const Exit& exit :
       {Exit{"RestartButton", "RestartYesButton", "GameScene"}, Exit{"MenuButton", "MainMenuYesButton", "MainScene"}}) {
    SCOPED_TRACE(exit.ask);
    MenuGame game;
    game.startGame();
    game.click("PauseButton");
    game.click(exit.ask);
    game.click(exit.confirm);
    game.frames();
    EXPECT_EQ(game.runtime.activeSceneName(), exit.scene);
    EXPECT_FALSE(game.middleShown());
    EXPECT_TRUE(game.topShown());
  }
}

TEST(BannerSlots, ShowAndHideChangeOnlyVisibility) {
  MenuGame game;
  game.start("MainScene");
  AdsMiddle::Instance->MiddleShowBanner();
  AdsMiddle::Instance->MiddleShowBanner();
  // The second call loads again although the banner is already up, so loads count calls and not
  // changes of visibility.
  EXPECT_EQ(game.middleLoads(), 2);
  EXPECT_TRUE(game.middleShown());

  AdmobTop::Instance->HideBanner();
  AdmobTop::Instance->ShowBanner();
  // This comes last so that the checks below show it neither hides the top banner nor loads it
  // again.
  AdmobTop::Instance->AdTopDestroy();
  EXPECT_EQ(game.banner(ad_units::kTopBanner).loads, 1);
  EXPECT_TRUE(game.topShown());
}

TEST(BannerSlots, PlaceholdersStandWhereTheBannersWouldAndOnlyWhileShown) {
  MenuGame game;
  game.start("MainScene");
  // Placeholders are ordinary scene objects, found by "Ad " followed by the banner's unit id.
  const engine::Object* strip = game.object(std::string("Ad ") + ad_units::kTopBanner);
  const engine::Object* rectangle = game.object(std::string("Ad ") + ad_units::kMiddleBanner);
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(rectangle, nullptr);
  const auto top = strip->getComponent<engine::UiRect>()->box();
  EXPECT_EQ(top.min.x, 0.0f);
  EXPECT_EQ(top.max.x, 1080.0f);
  // Canvas y runs up, so 1920 is the top edge; the strip spans the full width of 1080.
  EXPECT_EQ(top.max.y, 1920.0f);
  EXPECT_TRUE(strip->activeSelf());
  EXPECT_FALSE(rectangle->activeSelf());

  game.click("ExitButton");
  EXPECT_TRUE(rectangle->activeSelf());
  EXPECT_FALSE(strip->activeSelf());
  const auto middle = rectangle->getComponent<engine::UiRect>()->box();
  EXPECT_EQ(middle.max.y, 1920.0f);
  EXPECT_FLOAT_EQ((middle.min.x + middle.max.x) / 2.0f, 540.0f);
  // Only the proportion is checked, 300 / 250 = 1.2, so the rectangle may be drawn at any scale.
  EXPECT_FLOAT_EQ((middle.max.x - middle.min.x) / (middle.max.y - middle.min.y), 300.0f / 250.0f);
}

}  // namespace
