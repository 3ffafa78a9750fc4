#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/template.h"

// The rings of the tower, generated procedurally: twelve 30-degree slots around the pole, each a safe
// segment, a hazard segment or part of the gap; the last ring is whole and gold. Slot k is
// centred at 30k degrees, measured around the Y axis from +X towards +Z.
namespace helix_rings {

inline constexpr int kSlots = 12;
inline constexpr float kSlotDegrees = 360.0f / kSlots;
inline constexpr float kInnerRadius = 0.5f;
inline constexpr float kOuterRadius = 2.2f;
inline constexpr float kThickness = 0.4f;
// Every mesh of a ring lies within this distance of the ring's centre (its slabs' outer corners
// are sqrt(2.2^2 + 0.2^2) = 2.21 away).
inline constexpr float kReach = kOuterRadius + kThickness * 0.5f;

struct Colors {
  glm::vec4 safe;
  glm::vec4 hazard;
  glm::vec4 last;
};

// The colours of a level: the safe colour's hue turns a step per level and is never dark; hazards
// stay a dark red (drawn striped) and the last ring gold (drawn with fine grooves), so that no
// kind of segment is told by its hue alone.
Colors colorsForLevel(std::int64_t level);

// The builder's list: the first ring (a gap, no hazards), four middle rings with their gaps in
// different places and more hazards, and the last ring.
std::vector<engine::Template> towerTemplates(const Colors& colors);

// A ring of twelve safe segments and no gap, that the ball can only bounce on.
engine::Template wholeRing(const Colors& colors);

}  // namespace helix_rings
