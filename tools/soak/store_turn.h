#pragma once

#include <mutex>

namespace soak {

// The soak loads stores on some threads while it starts games on others. A game started while a
// store is open holds a copy of that folder's lock until its exec, and the loader would then find
// its own folder held by another game: loads and starts take turns.
inline std::mutex& storeTurn() {
  static std::mutex turn;
  return turn;
}

}  // namespace soak
