/*
 * Loads a data folder's stores while capturing what the loaders log, and finds, reads and writes
 * the raw files. Loading holds one process-wide turn throughout, because it swaps the process's
 * log sink. The file helpers take no turn and report trouble through an empty result or false.
 */
#include "tools/soak/store_folder.h"

#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/core/log.h"
#include "platform/online/local_profile.h"
#include "platform/prefs/preference_store.h"
#include "tools/soak/store_turn.h"

namespace soak {
namespace fs = std::filesystem;

LoadedStores loadStores(const fs::path& dir) {
  // The log's sink is one for the process; loads from several threads take turns, and with the
  // starts of games.
  const std::lock_guard<std::mutex> guard(storeTurn());
  LoadedStores loaded;
  // The sink writes into the local `loaded`, so it goes in before the first store opens and the
  // previous one returns before the function does.
  const engine::log::Sink previous =
      engine::log::setSink([&loaded](engine::LogLevel, std::string_view line) { loaded.logLines.emplace_back(line); });
  {
    const engine::PreferenceStore prefs(dir);
    loaded.preferences.insert(prefs.values().begin(), prefs.values().end());
  }
  loaded.achievements = engine::AchievementStore(dir).entries();
  std::error_code ec;
  // Loading a missing profile would make one, which is the game's first sign-in to do.
  if (fs::exists(dir / kProfile.fileName, ec)) loaded.playerId = engine::loadProfile(dir, "soak").playerId;
  engine::log::setSink(previous);
  return loaded;
}

std::vector<fs::path> besideStore(const fs::path& dir, const StoreKind& kind, const std::string& suffix) {
  const std::string prefix = std::string(kind.fileName) + suffix;
  std::vector<fs::path> found;
  std::error_code ec;
  // A folder that cannot be opened sets `ec` and gives an empty list; an error midway ends the
  // walk with what was found.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with(prefix)) found.push_back(it->path());
  }
  return found;
}

std::vector<fs::path> keptAside(const fs::path& dir, const StoreKind& kind) {
  std::vector<fs::path> found = besideStore(dir, kind, ".corrupt-");
  for (fs::path& kept : besideStore(dir, kind, ".kept-")) found.push_back(std::move(kept));
  return found;
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings a failed write into the result; the destructor's own flush would lose it.
  return static_cast<bool>(out.flush());
}

}  // namespace soak
