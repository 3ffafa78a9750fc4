#include "helix/ring.h"

#include "helix/audio_manager.h"
#include "helix/game_manager3.h"
#include "platform/core/runtime.h"

namespace {

// The vertical world coordinate of an object, the y of its world position, from its chain of
// local transforms: a hundred rings test it every frame, so no matrices are built, and the
// outermost parent's turn is applied to the height alone.
float worldHeight(const engine::Object& object) {
  glm::vec3 p = object.localPosition();
  for (const engine::Object* o = object.parent(); o; o = o->parent()) {
    const glm::quat q = o->localRotation();
    p *= o->localScale();
    if (!o->parent()) {
      // Row y of the rotation matrix of q.
      return 2.0f * (q.x * q.y + q.w * q.z) * p.x + (1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * p.y +
             2.0f * (q.y * q.z - q.w * q.x) * p.z + o->localPosition().y;
    }
    p = q * p + o->localPosition();
  }
  return p.y;
}

}  // namespace

void Ring::start() { player = engine::runtime().findWithTag("Player"); }

void Ring::update() {
  if (passed_) return;
  const engine::Object* ball = player.get();
  if (!ball || !(worldHeight(object()) > worldHeight(*ball))) return;
  passed_ = true;
  engine::Runtime& runtime = engine::runtime();
  if (auto* sounds = runtime.findFirst<AudioManager>()) sounds->Play("whoosh");
  if (auto* run = GameManager3::instance.get()) {
    ++run->numberOfPassedRings;
    ++run->score;
  }
  runtime.remove(object());
}
