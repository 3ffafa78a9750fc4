#pragma once

#include <glm/glm.hpp>

namespace engine {

// The portrait canvas that the game lays out and draws on, in pixels; windows letterbox it.
inline glm::vec2 canvasSize() { return {1080.0f, 1920.0f}; }

}  // namespace engine
