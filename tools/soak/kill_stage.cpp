/*
 * Kills the game again and again while it writes its stores, and checks after a kill that the
 * folder holds whole stores of the right step. KillRounds keeps one Life per data folder, with the
 * steps, keys and player found so far; round starts the game, picks a random moment, kills it and
 * reads the rest of its log; check loads the folder and compares it with that log and the Life.
 * The steps in the Life are renewed after the comparisons, which need the earlier values. Rounds
 * run one after another in the calling thread.
 */
#include "tools/soak/kill_stage.h"

#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "harness/store_writes/written_state.h"
#include "tools/soak/game_child.h"
#include "tools/soak/game_run.h"
#include "tools/soak/store_folder.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Clock = GameChild::Clock;

// What the folder of one life held at the last check.
struct Life {
  fs::path dir;
  int kills = 0;
  std::int32_t prefsStep = 0;
  std::int32_t achievementsStep = 0;
  // The preferences the game keeps of its own, once a save has written them.
  std::optional<std::map<std::string, std::int32_t>> gameKeys;
  std::optional<std::string> playerId;
};

// What one killed run logged.
struct RoundLog {
  // Empty when the kill came before the game logged the line, which is no fault.
  std::optional<std::int32_t> continuedFrom;
  std::optional<std::int32_t> prefsSaved;
  std::optional<std::int32_t> achievementsSaved;
  std::int64_t prefsSaves = 0;
  std::int64_t achievementSaves = 0;
  std::optional<std::string> signedInAs;
  std::vector<std::string> problems;
};

// These must match the game's log text to the letter. If kContinuing or kSignedIn no longer
// matches, its field stays empty and the check that uses it is passed over.
constexpr const char* kContinuing = "[info] store writes: continuing from ";
constexpr const char* kPrefsSaved = "[info] store writes: preferences saved ";
constexpr const char* kAchievementsSaved = "[info] store writes: achievements saved ";
constexpr const char* kSignedIn = "[info] games: signed in as ";

bool isSaveLine(const std::string& line) {
  return line.starts_with(kPrefsSaved) || line.starts_with(kAchievementsSaved);
}

std::optional<std::int32_t> numberAfter(const std::string& line, const char* prefix) {
  if (!line.starts_with(prefix)) return std::nullopt;
  try {
    // stol reads the leading digits and ignores what follows; it throws when there are none, which
    // gives nullopt.
    return static_cast<std::int32_t>(std::stol(line.substr(std::string(prefix).size())));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

RoundLog readLog(const std::vector<std::string>& lines) {
  RoundLog log;
  for (const std::string& line : lines) {
    if (auto n = numberAfter(line, kContinuing)) log.continuedFrom = n;
    if (auto n = numberAfter(line, kPrefsSaved)) {
      log.prefsSaved = n;
      ++log.prefsSaves;
    }
    if (auto n = numberAfter(line, kAchievementsSaved)) {
      log.achievementsSaved = n;
      ++log.achievementSaves;
    }
    if (line.starts_with(kSignedIn)) {
      const std::string rest = line.substr(std::string(kSignedIn).size());
      log.signedInAs = rest.substr(0, rest.find(' '));
    }
    if (isProblemLine(line)) log.problems.push_back(line);
  }
  return log;
}

// The step the writer's preferences hold, or a fault.
std::optional<std::int32_t> prefsStepOf(const std::map<std::string, std::int32_t>& prefs, std::string& fault) {
  const auto count = prefs.find(store_writes::kCountKey);
  const std::int32_t step = count == prefs.end() ? 0 : count->second;
  if (step < 0 || step > store_writes::kLastStep) {
    fault = "the preferences hold step " + std::to_string(step);
    return std::nullopt;
  }
  for (const auto& [key, value] : store_writes::preferencesAt(step)) {
    const auto it = prefs.find(key);
    const bool present = it != prefs.end();
    // At step 0 a writer's key must be absent; at a later step each must be there with that step's
    // value, so a mix of two steps is a fault.
    if (step == 0 ? present : !present || it->second != value) {
      fault = "the preferences of step " + std::to_string(step) + " are not whole: " + key + " is " +
              (present ? std::to_string(it->second) : "missing");
      return std::nullopt;
    }
  }
  return step;
}

// The step the achievements hold, or a fault.
std::optional<std::int32_t> achievementsStepOf(const std::map<std::string, engine::AchievementStore::Entry>& entries,
                                               std::string& fault) {
  double highest = 0.0;
  for (const auto& [id, entry] : entries) highest = std::max(highest, entry.progress);
  // Progress runs in steps of 1/1024: 0.0029296875 * 1024 = 3, so step 3. The factor is a power of
  // two, which keeps the product exact and lets floor show up a fraction. No entries at all give
  // step 0.
  const double steps = highest * 1024.0;
  if (steps != std::floor(steps) || steps > store_writes::kLastStep) {
    fault = "the highest achievement progress " + std::to_string(highest) + " is no step's";
    return std::nullopt;
  }
  const auto step = static_cast<std::int32_t>(steps);
  const auto expected = store_writes::achievementsAt(step);
  // The size catches entries beyond the expected ones; the loop checks each expected one, its
  // unlocked flag included, which must be set exactly from 100 up.
  bool whole = expected.size() == entries.size();
  for (const auto& [id, progress] : expected) {
    const auto it = entries.find(id);
    whole =
        whole && it != entries.end() && it->second.progress == progress && it->second.unlocked == (progress >= 100.0);
  }
  if (!whole) {
    fault = "the achievements of step " + std::to_string(step) + " are not whole (" + std::to_string(entries.size()) +
            " entries)";
    return std::nullopt;
  }
  return step;
}

// Works on its own copy and leaves the keys that are not the writer's, which needs
// preferencesAt(0) to name every key the writer uses.
std::map<std::string, std::int32_t> gameKeysOf(std::map<std::string, std::int32_t> prefs) {
  for (const auto& [key, value] : store_writes::preferencesAt(0)) prefs.erase(key);
  return prefs;
}

class KillRounds {
 public:
  KillRounds(const KillSettings& settings, StageReport& report)
      : settings_(settings), report_(report), rng_(settings.seed) {}

  void run() {
    // Figures print in this order, zeros included.
    for (const char* figure :
         {"kills", "kills at a random moment of the start (up to the first save)", "fresh data folders",
          "loads checked", "starts that found the step the last check found"})
      report_.count(figure, 0);
    for (const StoreKind* kind : kStoreKinds)
      report_.count(std::string("kills that left a half-written file (") + kind->name + ")", 0);
    for (const char* kind : {"preferences", "achievements"}) {
      report_.count(std::string("kills after a save landed and before its log line (") + kind + ")", 0);
      report_.count(std::string("saves logged before kills (") + kind + ")", 0);
    }
    for (int kill = 0; kill < settings_.kills; ++kill) {
      // A life also ends once its preferences pass half of kLastStep, so the next run has plenty
      // of steps left to write before its kill.
      if (!life_ || life_->kills >= settings_.killsPerLife || life_->prefsStep > store_writes::kLastStep / 2) newLife();
      round(kill);
      ++life_->kills;
    }
  }

 private:
  void newLife() {
    life_.emplace();
    life_->dir = settings_.work / ("life-" + std::to_string(++lives_));
    fs::create_directories(life_->dir);
    report_.count("fresh data folders");
  }

  void round(int kill) {
    const std::string where = "kill " + std::to_string(kill) + " (" + life_->dir.filename().string() + "): ";
    // The huge frame count is there to keep the game running until the kill; ending by itself is a
    // fault below.
    GameChild game(settings_.exe,
                   {"--headless", "--frames", "100000000", "--write-stores", std::to_string(store_writes::kLastStep),
                    "--data-dir", life_->dir.string()},
                   gameEnvironment());
    if (!game.started()) {
      report_.fault(where + "the game did not start");
      return;
    }
    // A new folder's first start makes its first files, the profile among them: it is killed then.
    const bool atStart =
        life_->kills == 0 || std::uniform_int_distribution<int>(1, settings_.startKillEvery)(rng_) == 1;
    // After a life's first round, one round in startKillEvery on average is a start kill: with 4,
    // a quarter of them.
    if (atStart) {
      // The range is the last measured start-up, so the kill can fall anywhere up to about the
      // first save; until one is measured, 300000 microseconds (0.3 s) stand in.
      const auto moment = std::uniform_int_distribution<std::int64_t>(0, startUp_.count())(rng_);
      game.readUntil(game.startedAt() + std::chrono::microseconds(moment));
    } else {
      const bool writing = game.waitForLine(isSaveLine, Clock::now() + std::chrono::seconds(60));
      if (!writing) {
        game.finish(Clock::now());
        report_.fault(where + "the writer never saved; last line: " +
                      (game.errLines().empty() ? "(none)" : game.errLines().back()));
        return;
      }
      startUp_ = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - game.startedAt());
      // The first save line is already read, so this moment is counted from now and the kill falls
      // somewhere in the window after it.
      const auto moment = std::uniform_int_distribution<std::int64_t>(0, settings_.window.count())(rng_);
      game.readUntil(Clock::now() + std::chrono::microseconds(moment));
    }
    game.kill();
    // finish reads the pipes to their end, so save lines logged just before the kill still reach
    // readLog.
    const int status = game.finish(Clock::now() + std::chrono::seconds(30));
    report_.count("kills");
    if (atStart) report_.count("kills at a random moment of the start (up to the first save)");
    if (!killedBySigkill(status)) {
      report_.fault(where + "the game ended by itself (" + describeStatus(status) + ") before the kill");
      return;
    }
    check(where, readLog(game.errLines()));
  }

  void check(const std::string& where, const RoundLog& log) {
    for (const std::string& line : log.problems) report_.fault(where + "the game logged: " + line);
    report_.count("saves logged before kills (preferences)", log.prefsSaves);
    report_.count("saves logged before kills (achievements)", log.achievementSaves);
    for (const StoreKind* kind : kStoreKinds) {
      // A temporary file left behind is counted, not faulted, while a store kept aside is a fault,
      // since a kill must not leave one damaged.
      if (!besideStore(life_->dir, *kind, ".tmp-").empty())
        report_.count(std::string("kills that left a half-written file (") + kind->name + ")");
      if (!keptAside(life_->dir, *kind).empty())
        report_.fault(where + "the " + kind->name + " file was kept aside as damaged");
    }
    const LoadedStores loaded = loadStores(life_->dir);
    report_.count("loads checked");
    for (const std::string& line : loaded.logLines) report_.fault(where + "loading the stores logged: " + line);

    // Compared with the step of the last check, so this has to come before life_->prefsStep is
    // renewed below.
    if (log.continuedFrom && *log.continuedFrom != life_->prefsStep)
      report_.fault(where + "the game continued from step " + std::to_string(*log.continuedFrom) +
                    " where the stores held step " + std::to_string(life_->prefsStep));
    else if (log.continuedFrom)
      report_.count("starts that found the step the last check found");

    std::string fault;
    const auto prefsStep = prefsStepOf(loaded.preferences, fault);
    // Stays empty when the preferences failed, so the one test below covers both stores and fault
    // holds the text of the first failure.
    const auto achievementsStep = prefsStep ? achievementsStepOf(loaded.achievements, fault) : std::nullopt;
    if (!achievementsStep) {
      report_.fault(where + fault);
      return;
    }
    // A killed run may have logged no save, and then the step of the last check stands: 40 with
    // nothing logged gives 40, and 40 with a logged 43 gives 43.
    checkStep(where, "preferences", *prefsStep, std::max(life_->prefsStep, log.prefsSaved.value_or(0)));
    checkStep(where, "achievements", *achievementsStep,
              std::max(life_->achievementsStep, log.achievementsSaved.value_or(0)));
    // The preferences may lead by one step: 44 beside achievements of 43 or 44 passes, 44 beside
    // 42 or 45 does not.
    if (*achievementsStep > *prefsStep || *achievementsStep + 1 < *prefsStep)
      report_.fault(where + "the achievements hold step " + std::to_string(*achievementsStep) +
                    " beside the preferences' step " + std::to_string(*prefsStep));
    checkGameKeys(where, loaded.preferences);
    checkProfile(where, loaded, log);
    life_->prefsStep = *prefsStep;
    life_->achievementsStep = *achievementsStep;
    report_.atLeast("highest step reached", *prefsStep);
  }

  // A store holds the last step logged as saved, or the next one when the kill came after its
  // rename and before its log line.
  void checkStep(const std::string& where, const std::string& kind, std::int32_t found, std::int32_t logged) {
    // With 43 logged, 44 counts as landed before its log line; 42 or 45 is a fault.
    if (found == logged + 1) {
      report_.count("kills after a save landed and before its log line (" + kind + ")");
    } else if (found != logged) {
      report_.fault(where + "the " + kind + " hold step " + std::to_string(found) + " but step " +
                    std::to_string(logged) + " was the last saved");
    }
  }

  void checkGameKeys(const std::string& where, const std::map<std::string, std::int32_t>& prefs) {
    const auto keys = gameKeysOf(prefs);
    if (keys.empty() && !life_->gameKeys) return;
    // The first non-empty set becomes the measure for the rest of the life; from then on a
    // missing, added or changed key is a fault, and so is an empty set.
    if (!life_->gameKeys) {
      life_->gameKeys = keys;
    } else if (keys != *life_->gameKeys) {
      report_.fault(where + "the game's own preferences changed (" + std::to_string(keys.size()) + " keys, were " +
                    std::to_string(life_->gameKeys->size()) + ")");
    }
  }

  void checkProfile(const std::string& where, const LoadedStores& loaded, const RoundLog& log) {
    // An absent profile compares unequal to a logged player, so signing in without a stored
    // profile is a fault.
    if (log.signedInAs && loaded.playerId != log.signedInAs)
      report_.fault(where + "the game signed in as " + *log.signedInAs + " but the profile holds " +
                    loaded.playerId.value_or("nothing"));
    if (!loaded.playerId) return;
    if (life_->playerId && *life_->playerId != *loaded.playerId)
      report_.fault(where + "the player changed from " + *life_->playerId + " to " + *loaded.playerId);
    life_->playerId = loaded.playerId;
  }

  const KillSettings& settings_;
  StageReport& report_;
  // Seeded once for all rounds. The seed does not fix the exact kill moments, as the range for
  // start kills follows the measured startUp_.
  std::mt19937_64 rng_;
  std::optional<Life> life_;
  int lives_ = 0;
  // How long the game took from its start to the writer's first finished save, last time.
  std::chrono::microseconds startUp_{300000};
};

}  // namespace

void runKillStage(const KillSettings& settings, StageReport& report) { KillRounds(settings, report).run(); }

}  // namespace soak
