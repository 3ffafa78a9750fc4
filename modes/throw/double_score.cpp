/*
 * Answers the player's pass by copying the aura under the pickup, hiding its mesh and playing the
 * scene's effect.
 */
#include "modes/throw/double_score.h"

#include "platform/core/runtime.h"
#include "platform/render/mesh_renderer.h"

void DoubleScore::onTriggerEnter(engine::Object& other) {
  if (!other.compareTag("Player")) return;
  engine::Object* pickup = DoubleScoreObj.get();
  if (pickup && Aura.copy) {
    engine::runtime().instantiate(Aura.copy, pickup->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), pickup);
  }
  // Only the mesh is switched off; the pickup stays active as the aura's parent.
  if (auto* look = pickup ? pickup->getComponent<engine::MeshRenderer>() : nullptr) look->setEnabled(false);
  if (engine::ParticleSystem* effect = Aura.effect.get()) effect->play();
}
