#pragma once

#include <cstdint>
#include <map>
#include <string>

// What the saved stores hold once the store writer (--write-stores) has finished step n, so that
// whoever reads them after a crash can tell which step they hold and whether all of it is there.
// Step n sets three preferences from n and reports one of three achievements at n/1024 percent:
// each of them then holds the last step that reported it.
namespace store_writes {

// Progress n/1024 reaches 100 percent at this step; it is the last one.
inline constexpr std::int32_t kLastStep = 102400;

inline constexpr const char* kCountKey = "WriteCount";
inline constexpr const char* kTwiceKey = "WriteCountTwice";
inline constexpr const char* kNegatedKey = "WriteCountNegated";

// The preferences that step n sets, by key.
std::map<std::string, std::int32_t> preferencesAt(std::int32_t n);

// The achievement that step n reports, and at what progress (exact in binary).
std::string achievementOf(std::int32_t n);
double progressOf(std::int32_t n);

// Every achievement reported up to step n, with the progress of its last report.
std::map<std::string, double> achievementsAt(std::int32_t n);

}  // namespace store_writes
