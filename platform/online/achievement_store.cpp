/*
 * Keeps achievement progress in a map that is loaded once, at construction, and written out whole
 * after each report. The constructor opens the folder, and only a readable one gives the store a
 * file to load. A file is taken entirely or not at all; when it is refused, the map stays empty.
 * Reports change the map before saving, so a failed save loses nothing while the store lives.
 */
#include "platform/online/achievement_store.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/durable_file.h"
#include "platform/core/json_keys.h"
#include "platform/core/log.h"
#include "platform/core/store_read.h"

namespace engine {
namespace {

void logLine(const std::string& line) { log::warning("games: " + line); }

// The entries of a file's text; nothing when the text is not a store file.
std::optional<std::map<std::string, AchievementStore::Entry>> parse(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which fails the object
  // test below.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object() || !root.contains("achievements") || !root["achievements"].is_object()) return std::nullopt;
  // A repeated achievement or field would lose one of its values at the next save.
  if (json::hasRepeatedKey(text)) return std::nullopt;
  std::map<std::string, AchievementStore::Entry> entries;
  for (const auto& [id, value] : root["achievements"].items()) {
    // One bad entry refuses the whole file: loading just the good ones would let the next save
    // drop the rest.
    if (!value.is_object() || !value.contains("progress") || !value["progress"].is_number() ||
        !value.contains("unlocked") || !value["unlocked"].is_boolean())
      return std::nullopt;
    const double progress = value["progress"].get<double>();
    if (!(progress >= 0.0 && progress <= 100.0)) return std::nullopt;
    entries[id] = {progress, value["unlocked"].get<bool>()};
  }
  return entries;
}

}  // namespace

AchievementStore::AchievementStore(std::optional<std::filesystem::path> dataDir) {
  if (!dataDir) return;
  folder_ = durable::DataFolder::open(*dataDir);
  if (!folder_->readable()) return;
  file_ = *dataDir / kFileName;
  if (folder_->writable()) durable::removeLeftoverTemps(*file_);
  load();
}

void AchievementStore::load() {
  const durable::StoreRead read = durable::readStore(*file_);
  if (read.outcome == durable::StoreRead::Outcome::Absent) return;
  if (read.outcome == durable::StoreRead::Outcome::Read) {
    if (auto entries = parse(read.bytes)) {
      entries_ = std::move(*entries);
      return;
    }
  }
  // The problem is empty when the bytes were read but parse refused them, so the line then gives
  // no reason in brackets.
  const std::string why = read.problem.empty() ? "" : " (" + read.problem + ")";
  logLine(file_->string() + " cannot be read" + why + "; " + durable::setAsideUnreadable(*file_, folder_->writable()) +
          "; no achievement is unlocked");
}

bool AchievementStore::record(const std::string& id, double percent) {
  Entry& entry = entries_[id];
  // A first report creates the entry at 0. After 40, a report of 25 leaves 40, and one of 130 is
  // clamped to 100 and unlocks. An entry loaded as unlocked stays so whatever its progress.
  entry.progress = std::max(entry.progress, std::clamp(percent, 0.0, 100.0));
  entry.unlocked = entry.unlocked || entry.progress >= 100.0;
  return save();
}

bool AchievementStore::save() {
  // With no folder, memory is all the store has, so this counts as saved.
  if (!folder_) return true;
  // Said once when the folder was opened: what this game changes lives for this run only.
  if (!folder_->writable()) return false;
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
