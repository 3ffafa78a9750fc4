#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine {

// A short ribbon behind a moving object that narrows and fades out over `time` seconds of game
// time (it freezes while the game is paused). Drawn facing the camera.
class TrailRenderer : public Component {
 public:
  struct Point {
    glm::vec3 position;
    double stamp;
  };

  float time = 0.22f;
  float startWidth = 0.4f;
  float endWidth = 0.0f;
  glm::vec4 startColor{1.0f, 1.0f, 1.0f, 0.55f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  // A new point is recorded once the object has moved this far.
  float minVertexDistance = 0.04f;

  void start() override;
  void lateUpdate() override;
  void clear() { points_.clear(); }
  // Oldest first; the object's current position is the last.
  const std::vector<Point>& points() const { return points_; }

 private:
  // A few dozen points: dropping from the front of a vector is cheap, and it keeps the capacity
  // reserved at the start.
  std::vector<Point> points_;
};

}  // namespace engine
