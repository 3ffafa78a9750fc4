#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

namespace durable {
class DataFolder;
}

// What the local game-services client was told of each achievement, kept in one file of the data
// folder and replaced whole at every change with the preference store's crash-safe write: a
// crash at any moment leaves the previous state or the new one, never a mix. A file that cannot
// be read (or is no regular file, or is larger than any store) is kept aside under another name
// and logged, and the store starts empty. Without a folder it lives in memory only; so do its
// changes in a folder that another game holds or that refuses writes (which is read).
class AchievementStore {
 public:
  struct Entry {
    double progress = 0.0;  // the highest reported, in percent
    bool unlocked = false;
  };

  explicit AchievementStore(std::optional<std::filesystem::path> dataDir);

  // Takes a report of `percent` (past 100 counts as 100; progress never goes back) and saves;
  // whether the save was made (see save()). The entry stands in entries() either way.
  bool record(const std::string& id, double percent);
  // False (and one log line) when the disk refused; the values stay for the next try. False,
  // without a line, when the folder is not this game's to write: they live for this run.
  bool save();
  const std::map<std::string, Entry>& entries() const { return entries_; }
  const std::optional<std::filesystem::path>& file() const { return file_; }

  static constexpr const char* kFileName = "games-achievements.json";

 private:
  void load();

  std::shared_ptr<durable::DataFolder> folder_;
  std::optional<std::filesystem::path> file_;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
