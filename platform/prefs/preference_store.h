#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The persistent store of 32-bit signed integers by case-sensitive key. Reads see every write
// of this run at once; save() makes all writes so far durable, atomically: a crash at any moment
// leaves either the previous saved state or the new one on disk, never a mix.
class PreferenceStore {
 public:
  // A store backed by a file in `dataDir` (made if missing). A file that cannot be parsed is
  // moved aside (never deleted), logged, and the store starts empty; an entry whose value is not
  // a 32-bit signed integer counts as absent, and the file as it was is copied aside before the
  // first save rewrites it without that entry (so too when a key is named twice: its last value
  // counts). An unusable folder is logged and the store lives in memory only.
  explicit PreferenceStore(std::filesystem::path dataDir);
  // A store that never touches the disk.
  PreferenceStore();

  std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
  void setInt(std::string_view key, std::int32_t value);
  bool hasKey(std::string_view key) const;
  // Writes every value to disk; false (and one log line) when the disk refused.
  bool save();
  bool hasUnsavedChanges() const { return dirty_; }
  const std::map<std::string, std::int32_t, std::less<>>& values() const { return values_; }
  // The file behind the store, if any.
  const std::optional<std::filesystem::path>& file() const { return file_; }

  static constexpr const char* kFileName = "prefs.json";

 private:
  void load();
  // Copies the file as it was loaded beside it, once, before a save drops what it could not read.
  bool keepDroppedEntries();
  std::optional<std::filesystem::path> file_;
  // The loaded file's bytes while it holds entries that the next save would drop.
  std::optional<std::string> droppedFrom_;
  std::map<std::string, std::int32_t, std::less<>> values_;
  bool dirty_ = false;
};

// The per-user data folder: $XDG_DATA_HOME/ringfall, else ~/.local/share/ringfall, else (no such
// variable set) .ringfall-data in the current folder.
std::filesystem::path defaultDataDir();

// The store of the current runtime (an in-memory one when none was provided).
PreferenceStore& prefs();

}  // namespace engine
