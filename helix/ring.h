#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

// A ring the ball falls through: once the ball is below it, it plays "whoosh", counts itself
// into the run's passed rings and score, and removes itself with everything on it.
class Ring : public engine::Component {
 public:
  // Finds the ball, the object tagged "Player".
  void start() override;
  void update() override;

 private:
  engine::ObjectRef player;
  bool passed_ = false;
};
