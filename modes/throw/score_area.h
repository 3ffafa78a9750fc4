#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

// The trigger inside the hoop. Every entry of a ball is a basket: one point and a fresh 60
// seconds on the clock. Anything else that drifts through counts for nothing.
class ScoreArea : public engine::Component {
 public:
  engine::ObjectRef effectObject;

  void start() override;
  void onTriggerEnter(engine::Object& other) override;
};
