#include "platform/render/trail_renderer.h"

#include "platform/core/object.h"
#include "platform/core/runtime.h"

namespace engine {
namespace {

// A point a frame at most: capacity for a trail of a quarter of a second at 240 frames a second.
constexpr std::size_t kPointRoom = 64;

}  // namespace

void TrailRenderer::start() { points_.reserve(kPointRoom); }

void TrailRenderer::lateUpdate() {
  const double now = engine::time().time();
  const glm::vec3 here = object().position();
  std::size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].stamp > static_cast<double>(time)) ++expired;
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
  } else {
    // Small moves slide the head instead of piling up points.
    points_.back().position = here;
  }
}

}  // namespace engine
