#pragma once

#include <thread>

namespace engine::text {

// Starts fontconfig and opens the Latin faces on a worker thread, while the window and its GL
// context are made on the caller's. Nothing else may use the font catalog until finish()
// returns; the destructor finishes too.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  void finish();

 private:
  std::thread worker_;
};

}  // namespace engine::text
