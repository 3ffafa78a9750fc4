#pragma once

#include "platform/core/background_task.h"

namespace engine::text {

// Starts the font service and opens the Latin faces beside the caller, while the window and its
// GL context are made. Nothing else may use the font catalog until finish() returns; the
// destructor finishes too.
class FontWarmUp {
 public:
  FontWarmUp();
  void finish() { task_.wait(); }

 private:
  BackgroundTask task_;
};

}  // namespace engine::text
