/*
 * Turns a state into its name; a value outside the enum gives "Intro".
 */
#include "modes/flappy/game_state_manager.h"

const char* gameStateName(GameState state) {
  switch (state) {
    case GameState::Intro: return "Intro";
    case GameState::Playing: return "Playing";
    case GameState::Dead: return "Dead";
  }
  return "Intro";
}
