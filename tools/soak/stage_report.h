#pragma once

#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace soak {

// What one stage of the soak counted and every fault it found. Safe to fill from several threads.
class StageReport {
 public:
  explicit StageReport(std::string name) : name_(std::move(name)) {}

  // Adds to a figure; figures print in the order they were first counted.
  void count(const std::string& figure, std::int64_t by = 1);
  // Sets a figure to the larger of its value and `value`.
  void atLeast(const std::string& figure, std::int64_t value);
  void fault(const std::string& what);

  std::int64_t figure(const std::string& name) const;
  std::size_t faults() const;
  // The figures on one line each, then the first faults.
  void print(std::ostream& out) const;

 private:
  std::int64_t& slot(const std::string& figure);

  std::string name_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, std::int64_t>> figures_;
  std::vector<std::string> faults_;
};

}  // namespace soak
