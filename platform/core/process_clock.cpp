#include "platform/core/process_clock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace engine {
#if !defined(__EMSCRIPTEN__)
namespace {

const std::chrono::steady_clock::time_point kLoaded = std::chrono::steady_clock::now();

// The process's start on the boot clock, from field 22 of /proc/self/stat (in clock ticks).
std::optional<double> startSinceBootMs() {
  std::ifstream in("/proc/self/stat");
  std::string stat;
  if (!std::getline(in, stat)) return std::nullopt;
  // The command name in parentheses may hold spaces; the fields after it do not.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  // Field 3 (the state) is the first after the name; the start time is field 22.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return std::nullopt;
  const long perSecond = sysconf(_SC_CLK_TCK);
  if (perSecond <= 0) return std::nullopt;
  return static_cast<double>(ticks) * 1000.0 / static_cast<double>(perSecond);
}

}  // namespace
#endif

double msSinceProcessStart() {
#if defined(__EMSCRIPTEN__)
  // A page's clock counts from the page's own start (the navigation), the download included.
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
#else
  static const std::optional<double> start = startSinceBootMs();
  timespec now{};
  if (start && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    if (nowMs >= *start) return nowMs - *start;
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLoaded).count();
#endif
}

}  // namespace engine
