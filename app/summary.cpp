#include "app/summary.h"

#include <cstring>
#include <iomanip>
#include <sstream>

#include "app/autoplay/run_tally.h"
#include "app/menu_report.h"
#include "helix/game_manager3.h"
#include "platform/app/app_services.h"
#include "platform/bridge/simulated_android.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "shell/pref_keys.h"

namespace {

// FNV-1a over what a run leaves behind: every object's name, flag and position, and the store.
class StateHash {
 public:
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
  }
  void add(const std::string& text) { add(text.data(), text.size()); }
  template <class T>
  void addValue(const T& value) {
    add(&value, sizeof value);
  }
  std::string hex() const {
    std::ostringstream out;
    out << std::hex << std::setw(16) << std::setfill('0') << hash_;
    return out.str();
  }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

std::string stateHash(engine::Runtime& runtime) {
  StateHash hash;
  runtime.forEachObject([&](const engine::Object& object) {
    hash.add(object.name());
    hash.addValue(object.activeSelf());
    const glm::vec3 p = object.position();
    hash.addValue(p.x);
    hash.addValue(p.y);
    hash.addValue(p.z);
  });
  for (const auto& [key, value] : engine::prefs().values()) {
    hash.add(key);
    hash.addValue(value);
  }
  return hash.hex();
}

}  // namespace

nlohmann::json summarize(engine::Runtime& runtime, std::int64_t frames) {
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& [key, value] : engine::prefs().values()) prefs[key] = value;
  RunTally* tally = runtime.services().find<RunTally>();
  if (tally) tally->observe();
  const GameManager3* run = GameManager3::instance.get();
  const auto* android = runtime.services().find<engine::bridge::SimulatedAndroid>();
  return {
      {"frames", frames},
      {"scene", runtime.activeSceneName()},
      {"time_scale", runtime.time().timeScale()},
      {"prefs", prefs},
      {"state_hash", stateHash(runtime)},
      {"banners", bannerReport(runtime)},
      {"panels", shownPanels(runtime)},
      // The tower game: the level in force, the outcomes counted during the run, the score of
      // the run on screen (0 outside the game scene) and the stored best.
      {"level", GameManager3::currentLevelIndex},
      {"levels_completed", tally ? tally->levelsCompleted() : 0},
      {"runs_lost", tally ? tally->runsLost() : 0},
      {"score", run ? run->score : 0},
      {"best_score", engine::prefs().getInt(pref_keys::kBestScore.name, pref_keys::kBestScore.defaultValue)},
      {"device_language", engine::languageName(engine::app().deviceLanguage())},
      // What the game asked of the phone's framework, in order (empty off Android).
      {"bridge_calls", android ? android->calls() : std::vector<std::string>{}},
  };
}
