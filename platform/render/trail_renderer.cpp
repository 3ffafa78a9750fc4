#include "platform/render/trail_renderer.h"

#include "platform/core/object.h"
#include "platform/core/runtime.h"

namespace engine {

void TrailRenderer::lateUpdate() {
  const double now = engine::time().time();
  const glm::vec3 here = object().position();
  while (!points_.empty() && now - points_.front().stamp > static_cast<double>(time)) points_.pop_front();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
  } else {
    // Small moves slide the head instead of piling up points.
    points_.back().position = here;
  }
}

}  // namespace engine
