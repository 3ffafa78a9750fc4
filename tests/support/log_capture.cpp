/*
 * Puts its own sink in place of the current one, copies each log line, and restores the earlier
 * sink at the end, so nested captures must end in reverse order.
 */
#include "tests/support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture()
    : previous_(engine::log::setSink([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}

LogCapture::~LogCapture() { engine::log::setSink(std::move(previous_)); }

bool LogCapture::contains(const std::string& fragment) const {
  for (const auto& line : lines_) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace testing_support
