/*
 * Turns each collision into a bounce and then, by the touched object's material name, into an
 * outcome left in GameManager3's static flags for its update to act on.
 */
#include "helix/players.h"

#include "helix/game_manager3.h"
#include "helix/segment_materials.h"
#include "platform/core/runtime.h"
#include "platform/render/mesh_renderer.h"

void Players::start() { audioManager = engine::runtime().findFirst<AudioManager>(); }

void Players::onCollisionEnter(engine::Object& other) {
  if (auto* sounds = audioManager.get()) sounds->Play("bounce");
  if (auto* body = playerRB.get()) {
    const glm::vec3 v = body->velocity();
    // Replaces the vertical speed instead of adding to it, so the bounce does not depend on the
    // fall.
    body->setVelocity({v.x, bounceForce, v.z});
  }

  const auto* renderer = other.getComponent<engine::MeshRenderer>();
  if (!renderer) return;
  const std::string& material = renderer->material().name;
  if (material == segment_materials::kUnsafe) {
    GameManager3::gameOver = true;
    if (auto* sounds = audioManager.get()) sounds->Play("game over");
  } else if (material == segment_materials::kLastRing && !GameManager3::levelCompleted) {
    // Set once, so further bounces do not repeat the win sound.
    GameManager3::levelCompleted = true;
    if (auto* sounds = audioManager.get()) sounds->Play("win level");
  }
}
