/*
 * Loads the main scene after setting the static flight state back to Intro.
 */
#include "modes/flappy/flight_exit.h"

#include "game/scene_names.h"
#include "modes/flappy/game_state_manager.h"
#include "platform/core/runtime.h"

void FlightExit::BackButton() {
  GameStateManager::GameState = GameState::Intro;
  engine::runtime().loadScene(scene_names::kMainScene);
}
