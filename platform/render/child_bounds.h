#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine {

class Object;

// How far the meshes of each child of its object reach, so that the renderer can leave out the
// children the camera cannot see without looking at anything below them: everything a child
// draws lies within `radius` of the child's origin, in the child's own coordinates before its
// scale (a child stretched along one axis reaches its largest scale times the radius). An object
// with a great many children, a tower of rings, then costs one sphere test per child and frame,
// made on a compact copy of the children's places.
class ChildBounds : public Component {
 public:
  float radius = 1.0f;

  struct Place {
    const Object* child;
    glm::vec3 position;  // in the object's space
    float scale;         // the child's largest scale
  };
  // The children's places, read again only after a child joined, left or moved.
  const std::vector<Place>& places() const;

 private:
  mutable std::vector<Place> places_;
  mutable std::uint64_t placesVersion_ = 0;
  mutable bool placesRead_ = false;
};

}  // namespace engine
