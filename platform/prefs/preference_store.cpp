#include "platform/prefs/preference_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Temp files of a save carry this prefix; what a crash leaves behind is removed on the next open.
std::string tempPrefix() { return std::string(PreferenceStore::kFileName) + ".tmp-"; }

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

void logLine(const std::string& line) { log::warning("prefs: " + line); }

// The value of a stored entry, when it is a whole number that fits 32 bits.
std::optional<std::int32_t> asInt32(const nlohmann::json& value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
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
  try {
    (void)nlohmann::json(key).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Moves `file` to a fresh name beside it; an earlier aside file is never replaced. On failure,
// `problem` says why.
std::optional<fs::path> moveAside(const fs::path& file, std::string& problem) {
  const std::string base = file.string() + ".corrupt-" + timestamp();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const fs::path target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    // A hard link fails when the name is taken, so no race can replace an earlier file.
    if (::link(file.c_str(), target.c_str()) == 0) {
      ::unlink(file.c_str());
      return target;
    }
    if (errno == EEXIST) continue;
    // Folders and file systems without hard links: check the name, then rename.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    if (std::rename(file.c_str(), target.c_str()) == 0) return target;
    problem = errnoText(errno);
    return std::nullopt;
  }
  problem = "no free name";
  return std::nullopt;
}

// Writes `bytes` durably to a fresh name beside `file` ("prefs.json.kept-<time>"); an earlier
// file is never replaced. On failure, `problem` says why.
std::optional<fs::path> copyAside(const fs::path& file, const std::string& bytes, std::string& problem) {
  const std::string base = file.string() + ".kept-" + timestamp();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const fs::path target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      problem = errnoText(errno);
      return std::nullopt;
    }
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      written = n > 0;
      if (written) done += static_cast<std::size_t>(n);
    }
    if (written) written = ::fsync(fd) == 0;
    const int error = written ? 0 : errno;
    ::close(fd);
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

void removeLeftoverTemps(const fs::path& dir) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code ignored;
    if (name.starts_with(tempPrefix()) && it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
  }
}

// 0, or the error of opening or syncing the folder.
int fsyncFolder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

// Writes `text` to a temp file beside `file`, makes it durable and renames it over `file`.
// Returns an empty string on success, else what went wrong.
std::string writeAtomically(const fs::path& file, const std::string& text) {
  const fs::path dir = file.parent_path();
  std::string tempName = (dir / (tempPrefix() + "XXXXXX")).string();
  const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
  if (fd < 0) return "cannot create a temp file in " + dir.string() + ": " + errnoText(errno);

  std::FILE* out = ::fdopen(fd, "w");
  if (!out) {
    const int error = errno;
    ::close(fd);
    ::unlink(tempName.c_str());
    return "cannot open " + tempName + ": " + errnoText(error);
  }
  std::string failure;
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
    failure = "cannot write " + tempName + ": " + errnoText(errno);
  } else if (::fsync(::fileno(out)) != 0) {
    failure = "cannot sync " + tempName + ": " + errnoText(errno);
  }
  if (std::fclose(out) != 0 && failure.empty()) failure = "cannot close " + tempName + ": " + errnoText(errno);
  if (failure.empty() && std::rename(tempName.c_str(), file.c_str()) != 0) {
    failure = "cannot replace " + file.string() + ": " + errnoText(errno);
  }
  if (!failure.empty()) {
    ::unlink(tempName.c_str());
    return failure;
  }
  // The rename is durable only once the folder entry is.
  if (const int error = fsyncFolder(dir)) return "cannot sync folder " + dir.string() + ": " + errnoText(error);
  return {};
}

// Why `dir` cannot hold the store, or an empty string when it can.
std::string folderProblem(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return ec.message();
  if (!fs::is_directory(dir, ec)) return "not a folder";
  if (::access(dir.c_str(), W_OK | X_OK) != 0) return errnoText(errno);
  return {};
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path dataDir) {
  const std::string problem = folderProblem(dataDir);
  if (!problem.empty()) {
    logLine("cannot use data folder " + dataDir.string() + " (" + problem + "); preferences are kept in memory only");
    return;
  }
  file_ = dataDir / kFileName;
  removeLeftoverTemps(dataDir);
  load();
}

void PreferenceStore::load() {
  const fs::path& file = *file_;
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file, ec))) return;

  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (!root.is_object()) {
    std::string problem;
    const auto aside = moveAside(file, problem);
    logLine(file.string() + " cannot be read; " +
            (aside ? "kept as " + aside->string() : "it could not be moved aside (" + problem + ")") +
            "; starting from defaults");
    return;
  }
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
    droppedFrom_ = text.str();
  }
}

bool PreferenceStore::keepDroppedEntries() {
  std::string problem;
  const auto kept = copyAside(*file_, *droppedFrom_, problem);
  if (!kept) {
    logLine("save put off: " + file_->string() + " holds entries it would drop, and it could not be kept aside (" +
            problem + ")");
    return false;
  }
  // The copy's name must be on disk before the rename over the original can be.
  const int error = fsyncFolder(file_->parent_path());
  logLine(file_->string() + " as it was loaded is kept as " + kept->string() +
          (error ? " (the folder could not be synced: " + errnoText(error) + ")" : ""));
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
    if (it->second == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  dirty_ = true;
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool PreferenceStore::save() {
  if (!file_) {
    // A store without a folder has nowhere to write; its values live for this run.
    dirty_ = false;
    return true;
  }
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
  const std::string failure = writeAtomically(*file_, root.dump(2) + "\n");
  if (!failure.empty()) {
    logLine("save failed, values kept in memory: " + failure);
    return false;
  }
  if (unwritable > 0) {
    logLine(std::to_string(unwritable) + " key(s) that are not UTF-8 text were not saved to " + file_->string());
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
