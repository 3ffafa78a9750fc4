#pragma once

#include <glm/glm.hpp>

namespace engine {
class Object;
class Runtime;
}  // namespace engine

// The ball-throw court, laid out like an arcade basket machine: a wooden lane that rises from the
// thrower to the hoop and drops every ball back into a pocket at the thrower's end, netting on
// the sides, at the back and over the hoop, and the hall's floor ("Floor") all round the cage. A
// ball that flies out of the cage lands on that floor.
namespace throw_court {

inline constexpr float kBallRadius = 0.11f;
// Where the ball rests in the pocket against the front lip, and where it starts.
inline constexpr glm::vec3 kBallRest{0.0f, 0.983f, 0.11f};

struct Court {
  // The hoop's trigger, where `ScoreArea` goes, and the burst that shows with a basket.
  engine::Object* hoop = nullptr;
  engine::Object* basketEffect = nullptr;
};

Court build(engine::Runtime& runtime);

}  // namespace throw_court
