#pragma once

#include "modes/throw/ball_ctrl.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

// The thrower. A swipe's distances, in raw screen pixels, become forces on the ball over the next
// physics step: the vertical distance along the camera's forward and up directions, the
// horizontal one along the world's right axis. Every release throws.
class Player : public engine::Component {
 public:
  engine::Ref<BallCtrl> ball;
  engine::ObjectRef PlayerCamera;
  float firstMousePositionX = 0.0f;
  float lastMousePositionX = 0.0f;
  float movePowerDistanceX = 0.0f;
  float firstMousePositonY = 0.0f;
  float lastMousePositionY = 0.0f;
  float movePowerDistanceY = 0.0f;
  // Its rigid body floats until the first release.
  engine::ObjectRef Balls;

  void start() override;
  void update() override { GameStartInIt(); }

  // Records the press position, or on a release the release position and the distances.
  void PlayerCtrl();
  // PlayerCtrl, then the throw on a release.
  void GameStartInIt();
};
