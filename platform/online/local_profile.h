#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The player whom the local game-services client signs in: a player identifier made once and
// kept in the data folder, and a user name.
struct LocalProfile {
  std::string playerId;
  std::string userName;

  static constexpr const char* kFileName = "games-player.json";
};

// The profile kept in `dataDir`, made (and saved crash-safely) on the first call; a file that
// cannot be read is kept aside and a new identifier made. Without a folder the identifier lives
// for this run. The name is `userName`, or else the machine user's.
LocalProfile loadProfile(const std::optional<std::filesystem::path>& dataDir,
                         const std::optional<std::string>& userName);

// The name of the user this process runs as: the account's full name, else its login name, else
// empty.
std::string machineUserName();

// A fresh identifier in the form the game services give players: "g" and 20 digits.
std::string newPlayerId();

}  // namespace engine
