#pragma once

#include "platform/core/ref.h"
#include "platform/core/runtime.h"

// A banner slot exists once for the whole run of the application: the first one created keeps
// its object across scene loads; one created while it lives removes itself. True when `self`
// is the slot that serves.
template <class Slot>
bool claimKeptSlot(engine::Ref<Slot>& instance, Slot& self) {
  if (instance) {
    engine::runtime().remove(self.object());
    return false;
  }
  instance = &self;
  engine::runtime().keepAcrossLoads(self.object());
  return true;
}
