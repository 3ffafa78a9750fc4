/*
 * Keeps integer preferences in an ordered map and mirrors them to one JSON file. The constructor
 * opens the folder and loads the file; from then on reads and writes touch the map alone until
 * save() rebuilds the whole document from it. Loading and saving are tied by droppedFrom_: load()
 * fills it when the parsed map holds less than the file did, and save() must get that text copied
 * aside before it may replace the file. A store with no folder, or one it may not write, skips the
 * disk in save() and just clears dirty_.
 */
#include "platform/prefs/preference_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <limits>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/durable_file.h"
#include "platform/core/json_keys.h"
#include "platform/core/log.h"
#include "platform/core/store_read.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using durable::errnoText;
using durable::timestamp;

void logLine(const std::string& line) { log::warning("prefs: " + line); }

// The value of a stored entry, when it is a whole number that fits 32 bits.
std::optional<std::int32_t> asInt32(const nlohmann::json& value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // The unsigned case has to come first, because is_number_integer() is true for unsigned values
  // too: 18446744073709551615 read as int64 would turn into -1 and pass the range check. Here
  // 3000000000 exceeds kMax and is refused, while -5 falls through to the signed branch. A value
  // such as 2.0 is a float and matches neither.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(n);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n >= kMin && n <= kMax) return static_cast<std::int32_t>(n);
  }
  return std::nullopt;
}

// JSON holds UTF-8 only; a key that is not valid UTF-8 cannot be written.
bool writableKey(const std::string& key) {
  // dump() throws on invalid UTF-8. Probing each key by itself lets save() leave out a bad one
  // instead of losing the whole document to the exception.
  try {
    (void)nlohmann::json(key).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

// Writes `bytes` durably to a fresh name beside `file` ("prefs.json.kept-<time>") with the
// permission bits `mode` of the file they came from; an earlier file is never replaced. On
// failure, `problem` says why.
std::optional<fs::path> copyAside(const fs::path& file, const std::string& bytes, unsigned mode, std::string& problem) {
  const std::string base = file.string() + ".kept-" + timestamp();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const fs::path target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    // O_EXCL makes creation fail on a name already taken, which moves the loop on to "-1", "-2"
    // and so forth. The file starts as 0600, so it is no more open than that until fchmod sets the
    // wanted bits, which the umask does not trim.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      problem = errnoText(errno);
      return std::nullopt;
    }
    bool written = ::fchmod(fd, static_cast<mode_t>(mode & 0777)) == 0;
    // write() may take only part of the bytes, so `done` advances by what was accepted; an
    // interrupted call is repeated from the same offset.
    for (std::size_t done = 0; written && done < bytes.size();) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      written = n > 0;
      if (written) done += static_cast<std::size_t>(n);
    }
    if (written) written = ::fsync(fd) == 0;
    // Saved now because close() and unlink() may overwrite errno.
    const int error = written ? 0 : errno;
    ::close(fd);
    // A partial copy is removed, so it can't pass for a complete one.
    if (!written) {
      ::unlink(target.c_str());
      problem = errnoText(error);
      return std::nullopt;
    }
    return target;
  }
  problem = "no free name";
  return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path dataDir) : folder_(durable::DataFolder::open(dataDir)) {
  if (!folder_->readable()) return;
  file_ = dataDir / kFileName;
  // Clean-up changes the folder, so it is done only with write access.
  if (folder_->writable()) durable::removeLeftoverTemps(*file_);
  load();
}

std::optional<std::string> PreferenceStore::folderAccess() const {
  if (!folder_) return std::nullopt;
  return durable::accessName(folder_->access());
}

void PreferenceStore::load() {
  const fs::path& file = *file_;
  const durable::StoreRead read = durable::readStore(file);
  if (read.outcome == durable::StoreRead::Outcome::Absent) return;
  const nlohmann::json root = read.outcome == durable::StoreRead::Outcome::Read
                                  ? nlohmann::json::parse(read.bytes, nullptr, false)
                                  : nlohmann::json(nullptr);
  // A failed read gives null and a failed parse gives a discarded value, neither of which is an
  // object, so both end here along with valid JSON of another kind, such as [1, 2].
  if (!root.is_object()) {
    const std::string why = read.problem.empty() ? "" : " (" + read.problem + ")";
    logLine(file.string() + " cannot be read" + why + "; " + durable::setAsideUnreadable(file, folder_->writable()) +
            "; starting from defaults");
    return;
  }
  const std::string& text = read.bytes;
  std::string ignored;
  for (const auto& [key, value] : root.items()) {
    if (const auto n = asInt32(value)) {
      values_.emplace(key, *n);
    } else {
      ignored += (ignored.empty() ? "" : ", ") + nlohmann::json(key).dump();
    }
  }
  if (!ignored.empty()) {
    logLine(file.string() + ": entries that are not 32-bit integers are ignored (" + ignored +
            "); the file is kept aside before a save rewrites it");
    droppedFrom_ = text;
  }
  // Checked on the raw text, since the parsed object has already merged the repeats: {"a":1,"a":2}
  // arrives as a single "a" of 2.
  if (json::hasRepeatedKey(text)) {
    logLine(file.string() + ": a key is named more than once and its last value counts; the file is kept aside " +
            "before a save rewrites it");
    droppedFrom_ = text;
  }
  droppedMode_ = read.mode;
}

bool PreferenceStore::keepDroppedEntries() {
  std::string problem;
  const auto kept = copyAside(*file_, *droppedFrom_, droppedMode_, problem);
  if (!kept) {
    // droppedFrom_ stays set here, so the next save tries the copy again.
    logLine("save put off: " + file_->string() + " holds entries it would drop, and it could not be kept aside (" +
            problem + ")");
    return false;
  }
  // The copy's name must be on disk before the rename over the original can be.
  const int error = durable::fsyncFolder(file_->parent_path());
  logLine(file_->string() + " as it was loaded is kept as " + kept->string() +
          (error ? " (the folder could not be synced: " + errnoText(error) + ")" : ""));
  // Later saves in this run make no second copy.
  droppedFrom_.reset();
  return true;
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
  const auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // Storing the value already held leaves dirty_ as it was. A new key always sets it, even when
    // its value equals the default callers pass to getInt().
    if (it->second == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  dirty_ = true;
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool PreferenceStore::save() {
  if (!folder_) {
    // A store without a folder has nowhere to write; its values live for this run.
    dirty_ = false;
    return true;
  }
  if (!folder_->writable()) {
    // Said once when the folder was opened: what this game changes lives for this run only.
    dirty_ = false;
    return false;
  }
  // Must come before the write, which replaces the only file still holding the dropped entries.
  // When it fails, dirty_ stays set and the file is untouched.
  if (droppedFrom_ && !keepDroppedEntries()) return false;
  nlohmann::json root = nlohmann::json::object();
  int unwritable = 0;
  for (const auto& [key, value] : values_) {
    if (writableKey(key)) {
      root[key] = value;
    } else {
      ++unwritable;
    }
  }
  const std::string failure = durable::writeAtomically(*file_, root.dump(2) + "\n");
  // An empty string means success. On failure dirty_ stays set, so hasUnsavedChanges() still
  // reports the pending values.
  if (!failure.empty()) {
    logLine("save failed, values kept in memory: " + failure);
    return false;
  }
  // The skipped keys remain in values_ and readable for this run, and the save still counts as
  // done.
  if (unwritable > 0) {
    logLine(std::to_string(unwritable) + " key(s) that are not UTF-8 text were not saved to " + file_->string());
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
