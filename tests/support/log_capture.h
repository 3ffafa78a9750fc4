#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace testing_support {

// Collects the platform log for the life of the object.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;

 private:
  std::vector<std::string> lines_;
  engine::log::Sink previous_;
};

}  // namespace testing_support
