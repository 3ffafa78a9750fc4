#include "platform/core/log.h"

#include <cstdio>
#include <utility>

namespace engine::log {
namespace {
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
  if (sink()) {
    sink()(level, message);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
}

void info(std::string_view message) { write(LogLevel::Info, message); }
void warning(std::string_view message) { write(LogLevel::Warning, message); }
void error(std::string_view message) { write(LogLevel::Error, message); }

Sink setSink(Sink next) { return std::exchange(sink(), std::move(next)); }

}  // namespace engine::log
