#pragma once

#include <algorithm>
#include <iterator>

namespace engine {

// A stable sort that allocates nothing, unlike std::stable_sort's buffer: each element is put
// after the equal ones before it. For the short lists a frame sorts (UI roots, sprite batches).
template <class It, class Less>
void sortStableInPlace(It first, It last, Less less) {
  for (It i = first; i != last; ++i) {
    It at = std::upper_bound(first, i, *i, less);
    std::rotate(at, i, std::next(i));
  }
}

}  // namespace engine
