#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/camera_shake.h"
#include "platform/render/particle_system.h"

// The looks of a run's two outcomes, on the frame the ball touches: a hazard bursts the ball
// and shakes the camera, the last ring throws confetti. Looks only: the run's state, its timing
// and its panels are the level run's. Each cue is written to the log once per run.
class RunCues : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> lossBurst;
  engine::Ref<engine::ParticleSystem> celebration;
  engine::Ref<engine::CameraShake> cameraShake;

  void onCollisionEnter(engine::Object& other) override;

 private:
  void lose();
  void celebrate();

  bool lost_ = false;
  bool celebrated_ = false;
};
