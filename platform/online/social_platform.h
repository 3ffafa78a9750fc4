#pragma once

#include <functional>
#include <string>

namespace engine {

// The local player as the social service knows them.
struct LocalUser {
  bool authenticated = false;
  std::string id;        // the player identifier; empty while signed out
  std::string userName;  // empty while signed out, and for a player without a name
};

// Receives whether an operation succeeded.
using ResultHandler = std::function<void(bool)>;

// The platform's active social service: the local user, achievement reports and the built-in
// achievement and leaderboard screens. A game-services client becomes it when activated.
// Completion handlers run on the main thread at the start of a later frame, never inside the
// call that started them.
class SocialPlatform {
 public:
  virtual ~SocialPlatform() = default;

  virtual void authenticate(ResultHandler done) = 0;
  virtual LocalUser localUser() const = 0;
  // Progress in percent; 100 unlocks the achievement.
  virtual void reportProgress(const std::string& achievementId, double percent, ResultHandler done) = 0;
  virtual void showAchievementsUI() = 0;
  // The screen that lists every leaderboard.
  virtual void showLeaderboardUI() = 0;
};

// The current runtime's active social service. Until a client is activated it is one that
// serves nothing: each request is logged and dropped, and its handler never runs.
SocialPlatform& social();
// Makes `service` the active one; null leaves none.
void setActiveSocial(SocialPlatform* service);

}  // namespace engine
