#pragma once

// The names of the materials that tell the tower's segments apart; the ball compares them letter
// for letter with the name of the touched segment's own material.
namespace segment_materials {

inline constexpr const char* kSafe = "Safe (Instance)";
inline constexpr const char* kUnsafe = "Unsafe (Instance)";
inline constexpr const char* kLastRing = "LastRing (Instance)";

}  // namespace segment_materials
