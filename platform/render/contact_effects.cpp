#include "platform/render/contact_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/runtime.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace engine {
namespace {

// A few splat shapes, made once and shared, so neighbouring marks do not look stamped.
const PicturePtr& splatPicture(int contact) {
  static const std::array<PicturePtr, 4> pictures{makeSplatPicture(128, 1), makeSplatPicture(128, 2),
                                                  makeSplatPicture(128, 3), makeSplatPicture(128, 4)};
  return pictures[static_cast<std::size_t>(contact) % pictures.size()];
}

}  // namespace

void ContactEffects::onCollisionEnter(Object& other) {
  Runtime& rt = object().runtime();
  ++contacts_;
  squashLeft_ = squashTime;
  if (ParticleSystem* puff = burst.get()) puff->play();
  if (splatSize <= 0.0f || maxSplats <= 0) return;

  // Lying flat just above the touched surface, below the ball, turned a little per contact.
  const glm::vec3 foot = object().position() - glm::vec3(0.0f, footOffset - 0.02f, 0.0f);
  Object& mark = takeMark(rt);
  mark.setPosition(foot);
  const float spin = glm::radians(static_cast<float>(contacts_ * 137 % 360));
  mark.setRotation(glm::angleAxis(spin, glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
  mark.setParent(&other, true);
  auto& sprite = *mark.getComponent<SpriteRenderer>();
  sprite.picture = splatPicture(contacts_);
  sprite.color = splatColor;
  sprite.size = glm::vec2(splatSize);
  sprite.sortingOrder = -1;
  splats_.push_back(ObjectRef(mark));
}

Object& ContactEffects::takeMark(Runtime& rt) {
  // Marks whose ring went are gone already; at the cap the oldest moves to the new contact, as
  // a ball bounces thousands of times and a fresh object each time would be a heap allocation.
  std::erase_if(splats_, [](const ObjectRef& r) { return !r.exists() || r.get()->removalPending(); });
  Object* reused = nullptr;
  while (!splats_.empty() && static_cast<int>(splats_.size()) >= maxSplats) {
    Object* old = splats_.front().get();
    splats_.erase(splats_.begin());
    if (reused) {
      rt.remove(*old);
    } else {
      reused = old;
    }
  }
  if (!reused) {
    Object& mark = rt.createObject("Splat");
    mark.addComponent<SpriteRenderer>();
    return mark;
  }
  reused->setParent(nullptr, false);
  return *reused;
}

void ContactEffects::start() { splats_.reserve(static_cast<std::size_t>(std::max(maxSplats, 0)) + 1); }

void ContactEffects::update() {
  MeshRenderer* look = object().getComponent<MeshRenderer>();
  if (!look) return;
  if (squashLeft_ <= 0.0f) {
    look->visualScale = glm::vec3(1.0f);
    look->visualOffset = glm::vec3(0.0f);
    return;
  }
  squashLeft_ = std::max(0.0f, squashLeft_ - time().deltaTime());
  // Flattened at the contact, springing back; the bottom stays on the surface.
  const float t = squashTime > 0.0f ? squashLeft_ / squashTime : 0.0f;
  const float k = squash * std::sin(t * 3.14159265f * 0.5f);
  look->visualScale = {1.0f + k * 0.6f, 1.0f - k, 1.0f + k * 0.6f};
  look->visualOffset = {0.0f, -k * footOffset, 0.0f};
}

}  // namespace engine
