#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "platform/online/local_banner_ads.h"
#include "platform/online/local_game_services.h"
#include "platform/prefs/preference_store.h"

class GameManager;
class MainManager;

// A headless game with the real scene list, an in-memory store, the local banner client and a
// local game-services client that keeps nothing on disk, driven frame by frame the way a player
// would drive it.
class MenuGame {
 public:
  // The client signs in "Mina" unless told otherwise.
  static engine::LocalGameServices::Settings defaultGames();
  explicit MenuGame(engine::LocalGameServices::Settings games = defaultGames());

  // Sets the platform, stores preferences, then loads the scene and runs its first frame.
  void start(std::string_view scene, engine::Platform platform = engine::Platform::Android);
  void frames(int count = 1);
  // Presses Escape, then lets it go: the frame after the press is the one of the release.
  void releaseBack();
  // Clicks the button on the first active object of that name and runs the frame.
  void click(std::string_view name);
  // Asks for a scene load and runs the frames that apply it and start the new scene.
  void load(std::string_view scene);
  // The game as a player reaches it: the main menu first (which makes the banners), then play.
  void startGame(engine::Platform platform = engine::Platform::Android);

  MainManager& mainMenu();
  GameManager& gameMenu();
  float timeScale() { return runtime.time().timeScale(); }

  engine::Object* object(std::string_view name) const;
  // The object exists and is active with all its parents.
  bool shown(std::string_view name) const;
  const engine::LocalBannerAdClient::Record& banner(const char* adUnit) const;
  bool topShown() const;
  bool middleShown() const;
  int middleLoads() const;

  engine::Runtime runtime;
  engine::PreferenceStore& store;
  engine::AppServices& app;
  engine::LocalBannerAdClient& ads;
  engine::LocalGameServices& games;
};
