#pragma once

#include "platform/core/ref.h"

// A panel is shown or hidden through its own active flag; a missing panel reads as hidden and
// ignores changes.
namespace panels {

inline bool isShown(const engine::ObjectRef& panel) {
  const engine::Object* o = panel.get();
  return o && o->activeSelf();
}

inline void setShown(const engine::ObjectRef& panel, bool shown) {
  if (engine::Object* o = panel.get()) o->setActive(shown);
}

}  // namespace panels
