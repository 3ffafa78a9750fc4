#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/online/achievement_store.h"

// The game's data folder as the soak sees it: its three stores, the files a write or a damaged
// file leaves beside them, and the stores loaded with the game's own loaders.
namespace soak {

struct StoreKind {
  const char* name;      // for the figures
  const char* fileName;  // in the data folder
};

inline constexpr StoreKind kPreferences{"preferences", "prefs.json"};
inline constexpr StoreKind kAchievements{"achievements", "games-achievements.json"};
inline constexpr StoreKind kProfile{"profile", "games-player.json"};
inline constexpr std::array<const StoreKind*, 3> kStoreKinds{&kPreferences, &kAchievements, &kProfile};

// What each store of a folder holds, loaded as the game loads it at start, and every line the
// loaders logged (none for stores that are whole).
struct LoadedStores {
  std::map<std::string, std::int32_t> preferences;
  std::map<std::string, engine::AchievementStore::Entry> achievements;
  // None when the folder has no profile yet: the game makes one at its first sign-in.
  std::optional<std::string> playerId;
  std::vector<std::string> logLines;
};
LoadedStores loadStores(const std::filesystem::path& dir);

// The files of `dir` whose names start with the store's file name and `suffix` (".tmp-",
// ".corrupt-", ".kept-").
std::vector<std::filesystem::path> besideStore(const std::filesystem::path& dir, const StoreKind& kind,
                                               const std::string& suffix);
// The copies kept aside of a store that could not be read whole.
std::vector<std::filesystem::path> keptAside(const std::filesystem::path& dir, const StoreKind& kind);

std::string readBytes(const std::filesystem::path& file);
bool writeBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace soak
