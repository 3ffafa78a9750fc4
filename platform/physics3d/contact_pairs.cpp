#include "platform/physics3d/contact_pairs.h"

#include <algorithm>

namespace engine::physics_detail {

bool ContactPairs::touch(std::uint64_t a, std::uint64_t b) {
  const Pair pair = key(a, b);
  // A step has a handful of touching pairs, so a linear look suffices.
  if (std::find(current_.begin(), current_.end(), pair) != current_.end()) return false;
  current_.push_back(pair);
  return !std::binary_search(previous_.begin(), previous_.end(), pair);
}

void ContactPairs::endStep() {
  std::sort(current_.begin(), current_.end());
  previous_.swap(current_);
  current_.clear();
}

}  // namespace engine::physics_detail
