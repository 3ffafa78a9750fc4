#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// What a game-services client shows the player, as a run's report reads it: whether a player is
// signed in, each achievement and whether it is unlocked, and the client's screen shown over the
// game. A client offers it through the runtime's services beside itself.
class GameServicesStatus {
 public:
  virtual ~GameServicesStatus() = default;
  virtual bool signedIn() const = 0;
  virtual std::map<std::string, bool> achievements() const = 0;
  // The name of the screen shown over the game, or nothing.
  virtual std::optional<std::string> overlay() const = 0;
};

}  // namespace engine
