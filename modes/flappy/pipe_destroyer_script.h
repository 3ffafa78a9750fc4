#pragma once

#include "platform/core/component.h"

// Removes each pipe pair that drifts into its trigger: the pair goes at the first of its parts to
// enter, whole.
class PipeDestroyerScript : public engine::Component {
 public:
  void onTriggerEnter(engine::Object& other) override;
};
