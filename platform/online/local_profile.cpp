/*
 * Decides which player the local client signs in, by identifier and by name. loadProfile takes the
 * identifier from a small JSON file in the data folder, or makes one and saves it there, and takes
 * the name from the caller or from the system's account database. Trouble with the folder or the
 * file is logged and never stops the load: the caller still gets a usable identifier, at worst one
 * that lasts for the run.
 */
#include "platform/online/local_profile.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/durable_file.h"
#include "platform/core/json_keys.h"
#include "platform/core/log.h"
#include "platform/ui/text/utf8.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool validId(const std::string& id) {
  // Wider than what newPlayerId makes, which is 21 characters long.
  return !id.empty() && id.size() <= 64 &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::optional<std::string> readId(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad JSON yields a discarded value that is not an object, so an
  // empty, unreadable or malformed file ends in the nullopt below.
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (!root.is_object() || !root.contains("player_id") || !root["player_id"].is_string()) return std::nullopt;
  // Two identifiers in one file: which player it holds cannot be told.
  if (json::hasRepeatedKey(text.str())) return std::nullopt;
  std::string id = root["player_id"].get<std::string>();
  if (!validId(id)) return std::nullopt;
  return id;
}

// The identifier kept in the folder, or a new one saved there.
std::string keptId(const fs::path& dir) {
  if (const std::string problem = durable::folderProblem(dir); !problem.empty()) {
    log::warning("games: cannot use data folder " + dir.string() + " (" + problem +
                 "); the player identifier lasts for this run only");
    return newPlayerId();
  }
  const fs::path file = dir / LocalProfile::kFileName;
  durable::removeLeftoverTemps(file);
  std::error_code ec;
  // Looks at the link itself, so a symbolic link with no target counts as existing and is moved
  // aside.
  if (fs::exists(fs::symlink_status(file, ec))) {
    if (auto id = readId(file)) return *id;
    std::string problem;
    const auto aside = durable::moveAside(file, problem);
    log::warning("games: " + file.string() + " cannot be read; " +
                 (aside ? "kept as " + aside->string() : "it could not be moved aside (" + problem + ")") +
                 "; a new player is made");
  }
  std::string id = newPlayerId();
  const nlohmann::json root{{"player_id", id}};
  // A failed save only warns; the new identifier still serves this run.
  if (const std::string failure = durable::writeAtomically(file, root.dump(2) + "\n"); !failure.empty())
    log::warning("games: the player identifier was not saved: " + failure);
  return id;
}

}  // namespace

std::string newPlayerId() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 9);
  std::string id = "g";
  for (int i = 0; i < 20; ++i) id += static_cast<char>('0' + digit(device));
  return id;
}

std::string machineUserName() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit, and 16384 bytes are used then.
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives a zero result with found left null, so both are tested. The
  // entry's strings lie in buffer, so they are copied before it goes.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
  // The full name is the first field of the comment ("Mina Park,Room 1,,").
  std::string full = found->pw_gecos ? found->pw_gecos : "";
  // Without a comma find gives npos, and substr keeps the whole text.
  full = full.substr(0, full.find(','));
  if (!full.empty()) return full;
  return found->pw_name ? found->pw_name : "";
}

LocalProfile loadProfile(const std::optional<fs::path>& dataDir, const std::optional<std::string>& userName) {
  LocalProfile profile;
  profile.playerId = dataDir ? keptId(*dataDir) : newPlayerId();
  // The account database need not hold UTF-8; what the game shows must be.
  profile.userName = text::sanitizeUtf8(userName ? *userName : machineUserName());
  return profile;
}

}  // namespace engine
