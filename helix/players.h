#pragma once

#include "helix/audio_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics3d/rigidbody.h"

// The ball of the tower game. Every contact sends it up at bounceForce and then looks at the
// touched segment's material: a hazard loses the run, the last ring completes the level.
class Players : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> playerRB;
  float bounceForce = 6.0f;

  // Finds the sound registry once.
  void start() override;
  void onCollisionEnter(engine::Object& other) override;

 private:
  engine::Ref<AudioManager> audioManager;
};
