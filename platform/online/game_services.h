#pragma once

#include <string>
#include <vector>

#include "platform/online/social_platform.h"

namespace engine {

// How the game-services client is set up: its defaults, and what the game adds to them.
struct GameServicesConfig {
  // Sign-in also issues an ID token, which a game server could check.
  bool requestIdToken = false;

  class Builder;
};

// Starts from the client's default configuration.
class GameServicesConfig::Builder {
 public:
  Builder& requestIdToken() {
    config_.requestIdToken = true;
    return *this;
  }
  GameServicesConfig build() const { return config_; }

 private:
  GameServicesConfig config_;
};

// The words of the client's own screens in the language in force, and the achievements and
// leaderboards they list, in order. A client whose screens come with the platform has all this
// from the game-services console and ignores it; one that draws its own (the local client) needs
// it from the game.
struct ScreenTexts {
  struct Entry {
    std::string id;
    std::string name;
  };
  std::string achievements = "Achievements";
  std::string leaderboards = "Leaderboards";
  std::string unlocked = "Unlocked";
  std::string locked = "Locked";
  std::string noScores = "No scores yet";
  std::string tapToClose = "Tap to close";
  // The language is written right to left: the screens' rows are mirrored.
  bool rightToLeft = false;
  std::vector<Entry> achievementList;
  std::vector<Entry> leaderboardList;
};

// The platform's game-services client. Activated, it is also the platform's active social
// service (social()), through which the local user, achievements and leaderboards are reached.
class GameServicesClient : public SocialPlatform {
 public:
  virtual void initialize(const GameServicesConfig& config) = 0;
  virtual void setDebugLog(bool on) = 0;
  // Makes this client the active social service; calling it again changes nothing.
  virtual void activate() = 0;
  virtual void signOut() = 0;
  // The built-in screen of one leaderboard.
  virtual void showLeaderboard(const std::string& leaderboardId) = 0;
  virtual void setScreenTexts(ScreenTexts texts) = 0;
};

// The current runtime's client; a local one that keeps nothing on disk when none was provided.
GameServicesClient& gameServices();

}  // namespace engine
