#pragma once

// The scenes of the application, in build-index order.
namespace scene_names {

// Where the application starts: the main menu.
inline constexpr const char* kMainScene = "MainScene";
// The helix tower game.
inline constexpr const char* kGameScene = "GameScene";
// The ball-throw mode.
inline constexpr const char* kThrowScene = "Game";
// The flappy-flight mode, which only reloads itself.
inline constexpr const char* kFlappyScene = "FlappyScene";

}  // namespace scene_names
