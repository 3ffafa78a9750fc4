/*
 * Derives all that a step writes from its number alone, so that the writer and a later reader
 * agree without sharing any state.
 */
#include "harness/store_writes/written_state.h"

namespace store_writes {
namespace {

constexpr std::int32_t kAchievements = 3;

}  // namespace

std::map<std::string, std::int32_t> preferencesAt(std::int32_t n) {
  return {{kCountKey, n}, {kTwiceKey, 2 * n}, {kNegatedKey, -n}};
}

std::string achievementOf(std::int32_t n) { return "WriteStep" + std::to_string(n % kAchievements); }

double progressOf(std::int32_t n) { return static_cast<double>(n) / 1024.0; }

std::map<std::string, double> achievementsAt(std::int32_t n) {
  std::map<std::string, double> reported;
  // Walks back over the last three steps, which cover each achievement once: n = 5 gives
  // WriteStep2, WriteStep1 and WriteStep0 from steps 5, 4 and 3. For n = 2 it stops at step 1, and
  // for n = 0 the map is empty.
  for (std::int32_t step = n; step >= 1 && step > n - kAchievements; --step)
    reported.emplace(achievementOf(step), progressOf(step));
  return reported;
}

}  // namespace store_writes
