/*
 * Builds a whole game inside one process and moves it forward only when a test asks. The services
 * are created first and owned by the runtime, then the scenes are registered, and after that a
 * test loads a scene and runs frames. Clicks and key releases run their own frames, so their
 * effects can be checked as soon as they return. Lookups by name and by banner unit then read the
 * resulting state.
 */
#include "tests/shell/menu_fixture.h"

#include <gtest/gtest.h>

#include "platform/ui/widgets.h"
#include "scenes/scene_catalog.h"
#include "services/ad_units.h"
#include "shell/game_manager.h"
#include "shell/main_manager.h"

namespace {
// A fixed step keeps runs repeatable: 60 frames make one second of game time, whatever the real
// clock does.
constexpr float kFrame = 1.0f / 60.0f;
}

engine::LocalGameServices::Settings MenuGame::defaultGames() {
  engine::LocalGameServices::Settings settings;
  settings.userName = "Mina";
  return settings;
}

// The references point at objects the runtime owns, so runtime must stay the first member
// declared. The banner client is registered under its interface type; the cast back is valid
// because a LocalBannerAdClient was created in the same expression.
MenuGame::MenuGame(engine::LocalGameServices::Settings gameSettings)
    : store(runtime.services().own(std::make_unique<engine::PreferenceStore>())),
      app(runtime.services().own(std::make_unique<engine::AppServices>())),
      ads(static_cast<engine::LocalBannerAdClient&>(
          runtime.services().own<engine::BannerAdClient>(std::make_unique<engine::LocalBannerAdClient>()))),
      games(engine::LocalGameServices::install(runtime, std::move(gameSettings))) {
  registerScenes(runtime.scenes());
}

void MenuGame::start(std::string_view scene, engine::Platform platform) {
  // Set before the load so that objects starting with the scene already see the right platform.
  app.setPlatform(platform);
  runtime.loadSceneNow(scene);
  frames();
}

void MenuGame::frames(int count) {
  for (int i = 0; i < count; ++i) runtime.runFrame(kFrame);
}

void MenuGame::releaseBack() {
  runtime.input().pressKey(engine::Key::Escape);
  // Press and release fall in separate frames, so neither is lost to the other.
  frames();
  runtime.input().releaseKey(engine::Key::Escape);
  frames();
}

void MenuGame::click(std::string_view name) {
  engine::Button* button = nullptr;
  runtime.forEachObject([&](engine::Object& o) {
    // Inactive objects of the same name are passed over, and the search goes on until an active
    // one with a Button is found.
    if (!button && o.name() == name && o.activeInHierarchy()) button = o.getComponent<engine::Button>();
  });
  // A failed ASSERT returns from click() only; the calling test goes on with its next line.
  ASSERT_NE(button, nullptr) << "no shown button " << name;
  ASSERT_TRUE(button->click()) << name;
  frames();
}

void MenuGame::startGame(engine::Platform platform) {
  start("MainScene", platform);
  click("PlayButton");
  // The click has run one frame; this one completes the change to GameScene.
  frames();
  EXPECT_EQ(runtime.activeSceneName(), "GameScene");
}

// The result is dereferenced unchecked, so the scene holding this manager must be loaded; the same
// goes for gameMenu().
MainManager& MenuGame::mainMenu() { return *runtime.findFirst<MainManager>(); }
GameManager& MenuGame::gameMenu() { return *runtime.findFirst<GameManager>(); }

void MenuGame::load(std::string_view scene) {
  runtime.loadScene(scene);
  frames(2);
}

engine::Object* MenuGame::object(std::string_view name) const {
  // The first object of that name wins, active or not, and null means none. shown() judges that
  // one object only.
  engine::Object* found = nullptr;
  runtime.forEachObject([&](engine::Object& o) {
    if (!found && o.name() == name) found = &o;
  });
  return found;
}

bool MenuGame::shown(std::string_view name) const {
  const engine::Object* o = object(name);
  return o && o->activeInHierarchy();
}

const engine::LocalBannerAdClient::Record& MenuGame::banner(const char* adUnit) const {
  // Returned for a unit without any record, so callers need no null check. It is static because
  // the function hands out a reference.
  static const engine::LocalBannerAdClient::Record none;
  const auto records = ads.recordsFor(adUnit);
  return records.empty() ? none : *records.front();
}

bool MenuGame::topShown() const { return banner(ad_units::kTopBanner).shown(); }
bool MenuGame::middleShown() const { return banner(ad_units::kMiddleBanner).shown(); }
int MenuGame::middleLoads() const { return banner(ad_units::kMiddleBanner).loads; }
