#pragma once

#include <cstdint>

#include "platform/core/system.h"

namespace engine {

// The renderer of headless runs: frames pass through the same place in the loop but nothing is
// drawn. It counts the frames it was asked to draw.
class NullRenderer : public System {
 public:
  void render() override { ++frames_; }
  std::int64_t frames() const { return frames_; }

 private:
  std::int64_t frames_ = 0;
};

}  // namespace engine
