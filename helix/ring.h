#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

// A ring the ball falls through: once the ball is below it, it plays "whoosh", counts itself
// into the run's passed rings and score, and removes itself with everything on it. The test of
// every frame is made by a tower's watch, which takes the ring from the runtime's arrivals.
class Ring : public engine::Component {
 public:
  // Finds the ball, the object tagged "Player", and joins the runtime's ring arrivals.
  void start() override;

  // The ball found on the first frame.
  const engine::ObjectRef& ball() const { return player; }
  bool passed() const { return passed_; }
  // The ball is below: "whoosh", one more passed ring and point, and the ring's removal; once.
  void pass();

 private:
  engine::ObjectRef player;
  bool passed_ = false;
};
