/*
 * Puts a game together on its own runtime, from scenes and services to UI input, null renderer and
 * tallies, then steps it by a fixed frame time. The caller loads a scene before stepping it.
 */
#include "tests/alloc/headless_game.h"

#include "harness/autoplay/run_tally.h"
#include "harness/autoplay/throw_tally.h"
#include "helix/game_manager3.h"
#include "modes/flappy/game_state_manager.h"
#include "modes/flappy/score_manager_script.h"
#include "platform/app/app_services.h"
#include "platform/online/local_game_services.h"
#include "platform/prefs/preference_store.h"
#include "scenes/scene_catalog.h"

HeadlessGame::HeadlessGame(void (*players)(engine::Runtime&)) {
  // The modes' class-wide state starts afresh: an earlier case's outcome is not this one's.
  GameManager3::gameOver = false;
  GameManager3::levelCompleted = false;
  GameStateManager::GameState = GameState::Intro;
  ScoreManagerScript::Score = 0;
  registerScenes(runtime.scenes());
  runtime.services().own(std::make_unique<engine::PreferenceStore>());
  runtime.services().own(std::make_unique<engine::AppServices>()).setPlatform(engine::Platform::Android);
  uiInput_ = std::make_unique<engine::UiInput>(runtime);
  renderer_ = std::make_unique<engine::NullRenderer>(runtime, uiInput_.get());
  runtime.addSystem(renderer_.get());
  runtime.random().seed(7);
  // Runs once the preference store is in place, so players can already set a preference, as the
  // steady-frame test's tower bot does.
  if (players) players(runtime);
  RunTally::of(runtime);
  ThrowTally::of(runtime);
  runtime.addSystem(uiInput_.get());
  engine::LocalGameServices::Settings games;
  games.userName = "Mina";
  engine::LocalGameServices::install(runtime, games);
}

HeadlessGame::~HeadlessGame() {
  // The runtime holds plain pointers to both systems and is destroyed after them, since members go
  // in reverse order of declaration.
  runtime.removeSystem(renderer_.get());
  runtime.removeSystem(uiInput_.get());
}

void HeadlessGame::frames(int count) {
  for (int i = 0; i < count; ++i) runtime.runFrame(kFrame);
}
