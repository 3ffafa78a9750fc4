#pragma once

#include <glm/glm.hpp>

namespace engine::ui_style {

// How a face changes with its button's state.
inline glm::vec4 pressed(glm::vec4 c) { return {glm::vec3(c) * 0.82f, c.a}; }
// Grey of the same lightness, paler and half see-through: plainly not pressable.
inline glm::vec4 greyed(glm::vec4 c) {
  const float grey = glm::dot(glm::vec3(c), glm::vec3(0.299f, 0.587f, 0.114f));
  return {glm::vec3(grey * 0.55f + 0.30f), c.a * 0.55f};
}

// A button without an image: the lip under its face, in canvas pixels.
inline constexpr float kButtonLip = 8.0f;
inline constexpr float kShadowAlpha = 0.35f;
// Text fields: inner padding and caret.
inline constexpr float kFieldPadding = 28.0f;
inline constexpr float kCaretWidth = 4.0f;

}  // namespace engine::ui_style
