#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

// The thrown ball. A ball that reaches the ground outside the court ends the mode: it leaves
// the scene and the tower game loads.
class BallCtrl : public engine::Component {
 public:
  engine::ObjectRef trailObject;

  void start() override;
  void onCollisionEnter(engine::Object& other) override;
};
