#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace durable {
class DataFolder;
}

// The persistent store of 32-bit signed integers by case-sensitive key. Reads see every write
// of this run at once; save() makes all writes so far durable, atomically: a crash at any moment
// leaves either the previous saved state or the new one on disk, never a mix.
class PreferenceStore {
 public:
  // A store backed by a file in `dataDir` (made if missing). A file that cannot be parsed, or is
  // no regular file, or is larger than any store, is moved aside (never deleted), logged, and the
  // store starts empty; an entry whose value is not a 32-bit signed integer counts as absent, and
  // the file as it was is copied aside (as private as it was) before the first save rewrites it
  // without that entry (so too when a key is named twice: its last value counts). A folder that
  // another game holds, or that refuses writes, is read and the store's changes live in memory; an
  // unusable folder leaves it empty and in memory. Either is logged once for all the folder's
  // stores (durable::DataFolder).
  explicit PreferenceStore(std::filesystem::path dataDir);
  // A store that never touches the disk.
  PreferenceStore();

  std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
  void setInt(std::string_view key, std::int32_t value);
  bool hasKey(std::string_view key) const;
  // Writes every value to disk; false (and one log line) when the disk refused. False too, without
  // another line and with nothing left to retry, for a store whose folder it may not write.
  bool save();
  bool hasUnsavedChanges() const { return dirty_; }
  const std::map<std::string, std::int32_t, std::less<>>& values() const { return values_; }
  // The file behind the store, if any.
  const std::optional<std::filesystem::path>& file() const { return file_; }
  // How the store may use its data folder (durable::accessName: "writable", "held by another
  // game", "read-only", "unusable"); nothing for a store without one.
  std::optional<std::string> folderAccess() const;

  static constexpr const char* kFileName = "prefs.json";

 private:
  void load();
  // Copies the file as it was loaded beside it, once, before a save drops what it could not read.
  bool keepDroppedEntries();
  std::shared_ptr<durable::DataFolder> folder_;
  std::optional<std::filesystem::path> file_;
  // The loaded file's bytes while it holds entries that the next save would drop, and its mode.
  std::optional<std::string> droppedFrom_;
  unsigned droppedMode_ = 0600;
  std::map<std::string, std::int32_t, std::less<>> values_;
  bool dirty_ = false;
};

// The per-user data folder: $XDG_DATA_HOME/ringfall, else ~/.local/share/ringfall, else (no such
// variable set) .ringfall-data in the current folder.
std::filesystem::path defaultDataDir();

// The store of the current runtime (an in-memory one when none was provided).
PreferenceStore& prefs();

}  // namespace engine
