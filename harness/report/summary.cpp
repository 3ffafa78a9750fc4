#include "harness/report/summary.h"

#include <cmath>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/pref_keys.h"
#include "harness/autoplay/run_tally.h"
#include "harness/report/menu_report.h"
#include "harness/report/services_report.h"
#include "harness/report/sound_report.h"
#include "harness/report/state_hash.h"
#include "harness/report/throw_report.h"
#include "helix/game_manager3.h"
#include "helix/rotator.h"
#include "modes/flappy/flappy_script.h"
#include "modes/flappy/game_state_manager.h"
#include "modes/flappy/score_manager_script.h"
#include "platform/app/app_services.h"
#include "platform/bridge/simulated_android.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"

namespace {

// How far the player has turned the tower about its up axis, in degrees in (-180, 180]; null
// outside the tower game.
nlohmann::json towerTurn(engine::Runtime& runtime) {
  const Rotator* rotator = runtime.findFirst<Rotator>();
  if (!rotator) return nullptr;
  const glm::quat q = rotator->object().localRotation();
  double degrees = glm::degrees(2.0 * std::atan2(static_cast<double>(q.y), static_cast<double>(q.w)));
  if (degrees > 180.0) degrees -= 360.0;
  if (degrees <= -180.0) degrees += 360.0;
  return degrees;
}

// The flight: its state, the run's score and the pipe pairs on their way (each pair has one gap);
// null outside the flight's scene.
nlohmann::json flightReport(engine::Runtime& runtime) {
  if (!runtime.findFirst<FlappyScript>()) return nullptr;
  int pairs = 0;
  runtime.forEachObject([&](const engine::Object& o) {
    if (o.compareTag("Pipeblank") && o.parent()) ++pairs;
  });
  return {{"state", gameStateName(GameStateManager::GameState)},
          {"score", ScoreManagerScript::Score},
          {"pipes_alive", pairs}};
}

}  // namespace

nlohmann::json drawnReport(const engine::NullRenderer::Counts& counts) {
  return {{"frames", counts.frames},
          {"meshes", counts.meshes},
          {"sprite_batches", counts.spriteBatches},
          {"ui_quads", counts.uiQuads},
          {"striped_meshes", counts.stripedMeshes},
          {"circled_meshes", counts.circledMeshes}};
}

nlohmann::json summarize(engine::Runtime& runtime, std::int64_t frames) {
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& [key, value] : engine::prefs().values()) prefs[key] = value;
  RunTally* tally = runtime.services().find<RunTally>();
  if (tally) tally->observe();
  const GameManager3* run = GameManager3::instance.get();
  const auto* android = runtime.services().find<engine::bridge::SimulatedAndroid>();
  const std::optional<std::string> dataFolder = engine::prefs().folderAccess();
  nlohmann::json summary = {
      {"frames", frames},
      {"scene", runtime.activeSceneName()},
      {"time_scale", runtime.time().timeScale()},
      {"prefs", prefs},
      // Whether the stores reach the disk: "writable", or why this run's changes stay in memory.
      {"data_folder", dataFolder ? nlohmann::json(*dataFolder) : nlohmann::json(nullptr)},
      {"state_hash", stateHash(runtime)},
      {"banners", bannerReport(runtime)},
      {"panels", shownPanels(runtime)},
      {"language", languageReport()},
      {"labels", labelReport(runtime)},
      {"disabled_buttons", disabledButtons(runtime)},
      {"sounds", soundReport(runtime)},
      // The tower game: the level in force, the outcomes counted during the run, the score of
      // the run on screen (0 outside the game scene), the stored best and the tower's turn.
      {"level", GameManager3::currentLevelIndex},
      {"levels_completed", tally ? tally->levelsCompleted() : 0},
      {"runs_lost", tally ? tally->runsLost() : 0},
      {"score", run ? run->score : 0},
      {"best_score", engine::prefs().getInt(pref_keys::kBestScore.name, pref_keys::kBestScore.defaultValue)},
      {"tower_turn", towerTurn(runtime)},
      {"throw", throwReport(runtime)},
      {"flappy", flightReport(runtime)},
      {"device_language", engine::languageName(engine::app().deviceLanguage())},
      // What the game asked of the phone's framework, in order (empty off Android).
      {"bridge_calls", android ? android->calls() : std::vector<std::string>{}},
  };
  summary.update(servicesReport(runtime));
  return summary;
}
