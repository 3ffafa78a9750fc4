/*
 * Sends each line to the installed sink or, without one, to standard error. One lock covers both
 * writing and swapping the sink, so lines do not interleave and a sink is not replaced while
 * another thread is inside it.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {
// Lines may come from a worker thread (the fonts' warm-up) while the main thread logs.
std::recursive_mutex& lock() {
  // Recursive, so a sink that logs does not deadlock on its own thread.
  static std::recursive_mutex mutex;
  return mutex;
}

Sink& sink() {
  static Sink current;
  return current;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}
}  // namespace

void write(LogLevel level, std::string_view message) {
  const std::lock_guard<std::recursive_mutex> guard(lock());
  if (sink()) {
    sink()(level, message);
    return;
  }
  // The explicit length is needed because a string_view may lack a terminating zero.
  std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
}

void info(std::string_view message) { write(LogLevel::Info, message); }
void warning(std::string_view message) { write(LogLevel::Warning, message); }
void error(std::string_view message) { write(LogLevel::Error, message); }

Sink setSink(Sink next) {
  const std::lock_guard<std::recursive_mutex> guard(lock());
  return std::exchange(sink(), std::move(next));
}

}  // namespace engine::log
