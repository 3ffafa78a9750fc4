/*
 * Maps references to shared objects through reusable slots. add takes a freed slot before it grows
 * the table, remove moves the slot's generation on, and resolve wants bridge, slot and generation
 * all to match.
 */
#include "platform/bridge/reference_table.h"

#include <utility>

namespace engine::bridge {
namespace {
std::uint32_t nextBridge = 1;
}

ReferenceTable::ReferenceTable() : bridge_(nextBridge++) {}

FrameworkRef ReferenceTable::add(std::shared_ptr<FrameworkObject> object) {
  std::uint32_t slot = 0;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot].object = std::move(object);
  return {slot, slots_[slot].generation, bridge_};
}

std::shared_ptr<FrameworkObject> ReferenceTable::resolve(FrameworkRef ref) const {
  if (ref.isNull() || ref.bridge != bridge_ || ref.slot >= slots_.size()) return nullptr;
  const Slot& slot = slots_[ref.slot];
  return slot.generation == ref.generation ? slot.object : nullptr;
}

bool ReferenceTable::remove(FrameworkRef ref) {
  // A second release of the same reference stops here, so a slot can't enter the free list twice.
  // Releasing slot 0 at generation 1 moves it to 2, and the next add there returns generation 2.
  if (!resolve(ref)) return false;
  Slot& slot = slots_[ref.slot];
  slot.object.reset();
  // Generation 0 is the null reference's; a slot skips it when its counter wraps.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(ref.slot);
  return true;
}

}  // namespace engine::bridge
