/*
 * Keeps one arrivals list per runtime among its services and empties it by swapping.
 */
#include "helix/ring_arrivals.h"

#include <memory>

#include "platform/core/runtime.h"

RingArrivals& RingArrivals::of(engine::Runtime& runtime) {
  if (auto* arrivals = runtime.services().find<RingArrivals>()) return *arrivals;
  return runtime.services().own(std::make_unique<RingArrivals>());
}

void RingArrivals::takeInto(std::vector<engine::Ref<Ring>>& taken) {
  // Cleared first, so the swap leaves an empty list here.
  taken.clear();
  taken.swap(arrived_);
}
