/*
 * Keeps named figures and a list of faults behind one mutex, so threads can fill a report
 * together. The public methods here take the lock once, then work on the vectors directly or
 * through slot, which finds a figure or adds it.
 */
#include "tools/soak/stage_report.h"

#include <algorithm>

namespace soak {
namespace {

// Faults past this many are counted, not printed: one broken thing tends to fail every round.
constexpr std::size_t kFaultsShown = 20;

}  // namespace

// Takes no lock: the caller must already hold mutex_. Use the reference before adding another
// figure, since a growing vector may move its items.
std::int64_t& StageReport::slot(const std::string& figure) {
  auto it = std::find_if(figures_.begin(), figures_.end(), [&](const auto& f) { return f.first == figure; });
  if (it == figures_.end()) {
    figures_.emplace_back(figure, 0);
    return figures_.back().second;
  }
  return it->second;
}

void StageReport::count(const std::string& figure, std::int64_t by) {
  const std::lock_guard<std::mutex> guard(mutex_);
  slot(figure) += by;
}

void StageReport::atLeast(const std::string& figure, std::int64_t value) {
  const std::lock_guard<std::mutex> guard(mutex_);
  // A new figure starts at 0, so a negative value leaves it at 0.
  std::int64_t& current = slot(figure);
  current = std::max(current, value);
}

void StageReport::fault(const std::string& what) {
  const std::lock_guard<std::mutex> guard(mutex_);
  faults_.push_back(what);
}

std::int64_t StageReport::figure(const std::string& name) const {
  const std::lock_guard<std::mutex> guard(mutex_);
  auto it = std::find_if(figures_.begin(), figures_.end(), [&](const auto& f) { return f.first == name; });
  // Asking for an unknown name gives 0 and adds no figure.
  return it == figures_.end() ? 0 : it->second;
}

std::size_t StageReport::faults() const {
  const std::lock_guard<std::mutex> guard(mutex_);
  return faults_.size();
}

void StageReport::print(std::ostream& out) const {
  const std::lock_guard<std::mutex> guard(mutex_);
  out << "soak: " << name_ << "\n";
  for (const auto& [figure, value] : figures_) out << "  " << figure << ": " << value << "\n";
  out << "  faults: " << faults_.size() << "\n";
  for (std::size_t i = 0; i < faults_.size() && i < kFaultsShown; ++i) out << "  FAULT " << faults_[i] << "\n";
  // With 23 faults, 20 are printed and this line stands for the other 3.
  if (faults_.size() > kFaultsShown) out << "  ... and " << faults_.size() - kFaultsShown << " more\n";
}

}  // namespace soak
