#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/object.h"

// The vertical world coordinate of an object's position, the y of its world position, from its
// chain of local transforms: no matrices are built, and the outermost parent's turn is applied to
// the height alone.
float worldHeight(const engine::Object& object);

// What the heights of an object's children depend on besides their own local positions: the
// local transforms from the object up, of which the outermost one counts only through the part
// of its turn that reaches the height. A turn about the world's up axis leaves the frame as it
// was, to the bit; a tilt, a lift or a change of scale does not.
class HeightFrame {
 public:
  // Reads the frame of `object`; true when it differs from the one read last (or is the first).
  bool changed(const engine::Object& object);

 private:
  struct Link {
    glm::vec3 position;
    glm::vec4 turn;
    glm::vec3 scale;
    bool operator==(const Link&) const = default;
  };
  std::vector<Link> links_;
  bool read_ = false;
};
