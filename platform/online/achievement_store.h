#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// What the local game-services client was told of each achievement, kept in one file of the data
// folder and replaced whole at every change with the preference store's crash-safe write: a
// crash at any moment leaves the previous state or the new one, never a mix. A file that cannot
// be read is kept aside under another name and logged, and the store starts empty. Without a
// folder (or with one it cannot use) it lives in memory only.
class AchievementStore {
 public:
  struct Entry {
    double progress = 0.0;  // the highest reported, in percent
    bool unlocked = false;
  };

  explicit AchievementStore(std::optional<std::filesystem::path> dataDir);

  // Takes a report of `percent` (past 100 counts as 100; progress never goes back) and saves.
  // The entry as it now stands.
  const Entry& record(const std::string& id, double percent);
  // False (and one log line) when the disk refused; the values stay for the next try.
  bool save();
  const std::map<std::string, Entry>& entries() const { return entries_; }
  const std::optional<std::filesystem::path>& file() const { return file_; }

  static constexpr const char* kFileName = "games-achievements.json";

 private:
  void load();

  std::optional<std::filesystem::path> file_;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
