/*
 * Clamps negative frame time to zero, then advances both clocks and the count.
 */
#include "platform/core/time.h"

namespace engine {

void Time::beginFrame(float unscaledDelta) {
  delta_ = unscaledDelta < 0.0f ? 0.0f : unscaledDelta;
  scaledDelta_ = delta_ * scale_;
  scaledTime_ += scaledDelta_;
  unscaledTime_ += delta_;
  ++frames_;
}

}  // namespace engine
