#pragma once

#include <glm/glm.hpp>

#include "platform/render/canvas.h"

// Where the flight's world sits, in world units: the camera shows 2.4 units above and below its
// height, the bird, pipes and floor are sized for that view, and the panels' texts go to the
// canvas points over their world places.
namespace flappy_layout {

inline constexpr float kViewHalfHeight = 2.4f;
inline constexpr float kPixelsPerUnit = 1920.0f / (2.0f * kViewHalfHeight);
inline constexpr float kViewHalfWidth = kViewHalfHeight * 1080.0f / 1920.0f;
inline constexpr float kCameraZ = -10.0f;
// World z of the sprites in front of the camera; children of the camera sit this far ahead.
inline constexpr float kPlaneAhead = -kCameraZ;

inline constexpr glm::vec2 kBirdStart{0.0f, 0.2f};
inline constexpr glm::vec2 kBirdSize{0.36f, 0.27f};
inline constexpr float kBirdRadius = 0.12f;

inline constexpr float kGap = 1.25f;
inline constexpr float kPipeWidth = 0.30f;
inline constexpr float kCapWidth = 0.36f;
inline constexpr float kCapHeight = 0.16f;
inline constexpr float kPipeLength = 3.2f;
// Just past the right edge of the view, and past the left edge by a whole pipe.
inline constexpr glm::vec2 kSpawner{kViewHalfWidth + 0.45f, -0.25f};
inline constexpr float kDestroyerX = -kViewHalfWidth - 0.6f;

inline constexpr float kFloorTop = -1.75f;
inline constexpr float kFloorDepth = 0.8f;
// The floor's pattern repeats every 0.39 units, so its jump back by 3.9 does not show.
inline constexpr float kFloorStripe = 0.39f;
inline constexpr float kFloorTile = 2.0f * kFloorStripe;

// The score's digits hang from this line, their tops on it: the top banner's strip (150 canvas
// pixels, 0.375 units) ends above it with room to spare.
inline constexpr float kDigitY = 1.85f;
inline constexpr glm::vec2 kDigitSize{0.30f, 0.36f};
inline constexpr glm::vec2 kDigitPivot{0.5f, 1.0f};
inline constexpr float kDigitPitch = 0.26f;

// A point seen from the camera (its own offset) to the canvas pixel it lands on.
inline glm::vec2 toCanvas(glm::vec2 fromCamera) { return engine::canvasSize() * 0.5f + fromCamera * kPixelsPerUnit; }

}  // namespace flappy_layout
