#pragma once

#include <cstdint>

// The arithmetic of level numbers, safe for any stored value: the stored "CurrentLevelIndex" is a
// 32-bit number the player's file may hold at either end of its range.
namespace level_numbers {

// A tower never has more rings than this before its last ring, whatever the level says: at one
// more ring per level that is level 995, far beyond any real play, while a hostile stored level
// can neither exhaust memory nor stall the first frame.
inline constexpr std::int32_t kMaxRingsBeforeLast = 1000;

// The rings of a level before its last ring: the level plus 5, capped at kMaxRingsBeforeLast.
// Levels of -5 and below give 0 or less (the last ring alone).
std::int32_t ringsBeforeLast(std::int32_t level);

// The level after `level` as it is shown (exact, so 2147483647 is followed by 2147483648).
std::int64_t shownNextLevel(std::int32_t level);

// The level after `level` as it is stored: the next one, kept at the largest storable number
// once it is reached.
std::int32_t storedNextLevel(std::int32_t level);

// Passed rings as a whole percentage of `rings`, truncated toward zero; 0 without rings.
std::int32_t progressPercent(std::int32_t passed, std::int32_t rings);

}  // namespace level_numbers
