#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture.h"

namespace engine {

// What a bouncing ball leaves behind: at each contact a splat mark on the touched object (it
// turns with it and goes when it goes), a short squash of the object's mesh picture, and a
// puff of the given particle effect. Looks only: the transform and the collider are untouched.
class ContactEffects : public Component {
 public:
  glm::vec4 splatColor{1.0f, 1.0f, 1.0f, 0.85f};
  float splatSize = 0.6f;  // world units across
  // From the object's centre down to the side that touches (a ball's radius).
  float footOffset = 0.25f;
  // The oldest marks go when there are more.
  int maxSplats = 10;
  // How far the picture flattens on contact (0..1) and for how long, in seconds of game time.
  float squash = 0.25f;
  float squashTime = 0.14f;
  Ref<ParticleSystem> burst;

  void onCollisionEnter(Object& other) override;
  // Reserves capacity for the marks, so that no contact grows the list mid-game.
  void start() override;
  void update() override;

 private:
  // A mark for a new contact: the oldest one at the cap, else a new object with its sprite.
  Object& takeMark(Runtime& rt);

  // Oldest first.
  std::vector<ObjectRef> splats_;
  float squashLeft_ = 0.0f;
  int contacts_ = 0;
};

}  // namespace engine
