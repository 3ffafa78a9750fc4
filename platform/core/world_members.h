#pragma once

namespace engine {

// Before a physics world goes: every body and collider that still points at it, in the world's
// records (a body, a collider of its own, a body's parts) or waiting to join, forgets it, so that
// one that outlives the world (it should not) does not reach into it. `forget` clears one
// member's links; the world passes it because only the world may touch them.
template <class Records, class Bodies, class Colliders, class Forget>
void forgetWorld(const Records& records, const Bodies& pendingBodies, const Colliders& pendingColliders,
                 Forget&& forget) {
  for (const auto& record : records) {
    if (record->body) forget(*record->body);
    if (record->lone) forget(*record->lone);
    for (auto* part : record->parts) forget(*part);
  }
  for (auto* body : pendingBodies) forget(*body);
  for (auto* collider : pendingColliders) forget(*collider);
}

}  // namespace engine
