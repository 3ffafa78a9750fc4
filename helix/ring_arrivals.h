#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace engine {
class Runtime;
}

class Ring;

// The rings of a runtime that have looked for their ball and wait for a tower's watch to take
// on their passage test, in the order they looked. A ring only puts itself here; the watches
// take the rings from here, so a ring knows nothing of them.
class RingArrivals {
 public:
  // The runtime's list, made and owned by its services on first use.
  static RingArrivals& of(engine::Runtime& runtime);

  void add(engine::Ref<Ring> ring) { arrived_.push_back(ring); }
  bool empty() const { return arrived_.empty(); }
  // Hands over the rings in the order they arrived; the list is empty after it.
  void takeInto(std::vector<engine::Ref<Ring>>& taken);

 private:
  std::vector<engine::Ref<Ring>> arrived_;
};
