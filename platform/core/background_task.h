#pragma once

#include <functional>
#include <thread>

namespace engine {

// A piece of start-up work that runs beside the caller's: on a worker thread where the platform
// has threads, inline in the constructor where it has none (a page without shared memory).
// Whatever the task touches is the caller's again once wait() returns; the destructor waits too.
class BackgroundTask {
 public:
  explicit BackgroundTask(std::function<void()> work);
  ~BackgroundTask();
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  void wait();

  static constexpr bool kRunsInline =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
      true;
#else
      false;
#endif

 private:
  std::thread worker_;
};

}  // namespace engine
