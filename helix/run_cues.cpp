/*
 * Picks a cue by the material name of what is touched; an object without a mesh renderer, or with
 * another material, triggers nothing.
 */
#include "helix/run_cues.h"

#include "helix/segment_materials.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/render/mesh_renderer.h"

void RunCues::onCollisionEnter(engine::Object& other) {
  const auto* renderer = other.getComponent<engine::MeshRenderer>();
  if (!renderer) return;
  const std::string& material = renderer->material().name;
  if (material == segment_materials::kUnsafe) lose();
  if (material == segment_materials::kLastRing) celebrate();
}

void RunCues::lose() {
  // Set before anything plays and not cleared here, so later touches are silent; an empty effect
  // reference skips just that effect.
  if (lost_) return;
  lost_ = true;
  if (auto* burst = lossBurst.get()) burst->play();
  if (auto* shake = cameraShake.get()) shake->shake();
  engine::log::info("cue: run lost, the ball bursts and the camera shakes");
}

void RunCues::celebrate() {
  if (celebrated_) return;
  celebrated_ = true;
  if (auto* confetti = celebration.get()) confetti->play();
  engine::log::info("cue: level completed, confetti");
}
