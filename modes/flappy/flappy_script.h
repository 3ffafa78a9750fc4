#pragma once

#include <glm/glm.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics2d/collider2d.h"

// The bird: it flies right at a steady speed, a tap sends it up, its nose follows its climb or
// fall, a gap between pipes scores, a pipe or the floor ends the run, and after that a press on
// the death panel's restart button reloads the scene.
class FlappyScript : public engine::Component {
 public:
  enum class FlappyYAxisTravelState { GoingUp = 0, GoingDown = 1 };

  engine::ClipPtr FlyAudioClip;
  engine::ClipPtr DeathAudioClip;
  engine::ClipPtr ScoredAudioClip;
  // Factors of the nose's turn per physics step: 6 degrees up, 3 degrees down.
  float RotateUpSpeed = 1.0f;
  float RotateDownSpeed = 1.0f;
  engine::ObjectRef IntroGUI;
  engine::ObjectRef DeathGUI;
  engine::Ref<engine::Collider2D> restartButtonGameCollider;
  // Upward speed after a tap, world units per second.
  float VelocityPerJump = 3.0f;
  // Forward speed, world units per second.
  float XSpeed = 1.0f;

  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Object& other) override;
  void onCollisionEnter(engine::Object& other) override;

  FlappyYAxisTravelState travelState() const { return flappyYAxisTravelState; }
  // The nose's angle in degrees, up positive.
  float noseAngle() const { return birdRotation.z; }

 private:
  void MoveBirdOnXAxis();
  bool WasTouchedOrClicked() const;
  void BoostOnYAxis();
  void FixFlappyRotation();
  void FlappyDies();
  // Reloads the scene when the press (or the screen origin) lands on the restart button.
  void RestartTest();
  void PlayOnce(const engine::ClipPtr& clip);

  FlappyYAxisTravelState flappyYAxisTravelState = FlappyYAxisTravelState::GoingUp;
  glm::vec3 birdRotation{0.0f};
};
