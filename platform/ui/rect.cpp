/*
 * Works out canvas rectangles recursively: box() takes the nearest ancestor that has a rect, and
 * boxIn() does the arithmetic.
 */
#include "platform/ui/rect.h"

#include "platform/core/object.h"

namespace engine {

UiRect::Box UiRect::box() const {
  Box parent{{0.0f, 0.0f}, canvasSize()};
  for (Object* p = object().parent(); p; p = p->parent()) {
    if (auto* rect = p->getComponent<UiRect>()) {
      parent = rect->box();
      break;
    }
  }
  return boxIn(parent);
}

UiRect::Box UiRect::boxIn(const Box& parent) const {
  if (stretch) return {parent.min + offset, parent.max - offset};
  // In a parent spanning 0..1000, anchor 0.5, offset 20, size 100 and pivot 0.5 give 470..570.
  const glm::vec2 anchorPoint = parent.min + (parent.max - parent.min) * anchor + offset;
  const glm::vec2 min = anchorPoint - size * pivot;
  return {min, min + size};
}

}  // namespace engine
