/*
 * Runs the work from the constructor; wait() joins only a joinable thread, so inline runs and
 * repeated calls return at once.
 */
#include "platform/core/background_task.h"

#include <utility>

namespace engine {

BackgroundTask::BackgroundTask(std::function<void()> work) {
  if constexpr (kRunsInline)
    work();
  else
    worker_ = std::thread(std::move(work));
}

BackgroundTask::~BackgroundTask() { wait(); }

void BackgroundTask::wait() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace engine
