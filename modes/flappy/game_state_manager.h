#pragma once

// The flight's state: before the first tap, the run on, the bird down.
enum class GameState { Intro = 0, Playing = 1, Dead = 2 };

// The flight's class-wide state; it outlives the scene's reloads.
class GameStateManager {
 public:
  GameStateManager() = delete;

  static inline ::GameState GameState = ::GameState::Intro;
};

// "Intro", "Playing" or "Dead".
const char* gameStateName(GameState state);
