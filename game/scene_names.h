#pragma once

// The scenes of the application, in build-index order.
namespace scene_names {

// Where the application starts: the main menu.
inline constexpr const char* kMainScene = "MainScene";
// The helix tower game.
inline constexpr const char* kGameScene = "GameScene";
// The ball-throw mode.
inline constexpr const char* kThrowScene = "Game";
// The flappy-flight mode, entered from the main menu's games panel; it reloads itself for each run.
inline constexpr const char* kFlappyScene = "Flappy";

}  // namespace scene_names
