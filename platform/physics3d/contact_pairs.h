#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine::physics_detail {

// Which pairs of colliders touch, step by step, so that only pairs that began touching in a step
// are reported. Colliders are named by ids that are never reused.
class ContactPairs {
 public:
  using Pair = std::pair<std::uint64_t, std::uint64_t>;

  void beginStep() { current_.clear(); }
  // Records that the two touch in this step; true when they did not touch in the step before
  // (and were not already recorded in this one).
  bool touch(std::uint64_t a, std::uint64_t b);
  // The touching pairs of this step become the ones to compare the next step with.
  void endStep();

 private:
  static Pair key(std::uint64_t a, std::uint64_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }
  std::vector<Pair> current_;
  std::vector<Pair> previous_;  // sorted
};

}  // namespace engine::physics_detail
