/*
 * Keeps achievement progress in a map and mirrors it to a JSON file. The constructor settles
 * whether there is a usable file and loads it once; after that record merges each report into the
 * map and save writes the whole map out. An empty file_ means memory only, and both paths rely on
 * it: load runs only once file_ is set, and save returns early without it.
 */
#include "platform/online/achievement_store.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/durable_file.h"
#include "platform/core/json_keys.h"
#include "platform/core/log.h"

namespace engine {
namespace {

void logLine(const std::string& line) { log::warning("games: " + line); }

// The entries of a file's text; nothing when the text is not a store file.
std::optional<std::map<std::string, AchievementStore::Entry>> parse(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which is_object() below turns
  // down.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object() || !root.contains("achievements") || !root["achievements"].is_object()) return std::nullopt;
  // A repeated achievement or field would lose one of its values at the next save.
  if (json::hasRepeatedKey(text)) return std::nullopt;
  std::map<std::string, AchievementStore::Entry> entries;
  for (const auto& [id, value] : root["achievements"].items()) {
    // One bad entry rejects the whole file, so load never takes over part of it.
    if (!value.is_object() || !value.contains("progress") || !value["progress"].is_number() ||
        !value.contains("unlocked") || !value["unlocked"].is_boolean())
      return std::nullopt;
    const double progress = value["progress"].get<double>();
    // Written as a negated range so that a NaN would be rejected too.
    if (!(progress >= 0.0 && progress <= 100.0)) return std::nullopt;
    entries[id] = {progress, value["unlocked"].get<bool>()};
  }
  return entries;
}

}  // namespace

AchievementStore::AchievementStore(std::optional<std::filesystem::path> dataDir) {
  if (!dataDir) return;
  if (const std::string problem = durable::folderProblem(*dataDir); !problem.empty()) {
    logLine("cannot use data folder " + dataDir->string() + " (" + problem + "); achievements are kept in memory only");
    return;
  }
  file_ = *dataDir / kFileName;
  durable::removeLeftoverTemps(*file_);
  load();
}

void AchievementStore::load() {
  std::error_code ec;
  // The link itself is checked, not its target, so a dangling link counts as present and goes on
  // to be moved aside. A missing file is a normal first start and logs nothing.
  if (!std::filesystem::exists(std::filesystem::symlink_status(*file_, ec))) return;
  std::ifstream in(*file_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that cannot be opened leaves the text empty, which parse rejects like any damaged file.
  if (auto entries = parse(text.str())) {
    entries_ = std::move(*entries);
    return;
  }
  std::string problem;
  const auto aside = durable::moveAside(*file_, problem);
  logLine(file_->string() + " cannot be read; " +
          (aside ? "kept as " + aside->string() : "it could not be moved aside (" + problem + ")") +
          "; no achievement is unlocked");
}

const AchievementStore::Entry& AchievementStore::record(const std::string& id, double percent) {
  Entry& entry = entries_[id];
  // With 60 stored, a report of 40 leaves 60 and one of 150 stores 100. A new id starts from 0.
  entry.progress = std::max(entry.progress, std::clamp(percent, 0.0, 100.0));
  // Unlocking is one-way: an entry loaded as unlocked at 30 percent stays unlocked.
  entry.unlocked = entry.unlocked || entry.progress >= 100.0;
  save();
  return entry;
}

bool AchievementStore::save() {
  if (!file_) return true;
  nlohmann::json achievements = nlohmann::json::object();
  for (const auto& [id, entry] : entries_)
    achievements[id] = {{"progress", entry.progress}, {"unlocked", entry.unlocked}};
  const nlohmann::json root{{"achievements", achievements}};
  const std::string failure = durable::writeAtomically(*file_, root.dump(2) + "\n");
  if (failure.empty()) return true;
  logLine("achievements not saved, kept in memory: " + failure);
  return false;
}

}  // namespace engine
