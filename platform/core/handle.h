#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Names an object without owning it. A handle outlives its object safely: once the object is
// removed its slot's generation moves on and the handle resolves to nothing. `runtime` tells
// handles of one runtime from those of an earlier one (tests make many).
struct ObjectHandle {
  std::uint32_t index = UINT32_MAX;
  std::uint32_t generation = 0;
  std::uint32_t runtime = 0;

  bool isNull() const { return index == UINT32_MAX; }
  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectHandle> {
  std::size_t operator()(const engine::ObjectHandle& h) const noexcept {
    // Mixed in 64 bits and folded, so that a 32-bit size_t (WebAssembly) keeps all three.
    const std::uint64_t mixed =
        (static_cast<std::uint64_t>(h.index) << 32) ^ h.generation ^ (static_cast<std::uint64_t>(h.runtime) << 20);
    if constexpr (sizeof(std::size_t) >= sizeof(std::uint64_t))
      return static_cast<std::size_t>(mixed);
    else
      return static_cast<std::size_t>(mixed ^ (mixed >> 32));
  }
};
