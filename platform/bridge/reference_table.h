#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bridge/bridge_value.h"
#include "platform/bridge/framework_objects.h"

namespace engine::bridge {

// The references handed out by one bridge: a slot per live reference, whose generation moves on
// at release, so that an old reference (released, or from another bridge) resolves to nothing.
class ReferenceTable {
 public:
  ReferenceTable();

  FrameworkRef add(std::shared_ptr<FrameworkObject> object);
  // The object behind a live reference; null for a stale or null one.
  std::shared_ptr<FrameworkObject> resolve(FrameworkRef ref) const;
  // False (and nothing changes) for a stale or null reference.
  bool remove(FrameworkRef ref);
  std::size_t liveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    std::shared_ptr<FrameworkObject> object;
    std::uint32_t generation = 1;
  };
  std::uint32_t bridge_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine::bridge
