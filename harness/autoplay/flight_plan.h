#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Runtime;
}

namespace autoplay {

// A gap between two pipes: its middle's x, its lower and upper edges, and half the pipes' width.
struct GapView {
  float x = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;
  float halfWidth = 0.0f;
};

// What the flight bot sees of the flight, in world units.
struct FlightView {
  glm::vec2 bird{0.0f};
  float upSpeed = 0.0f;
  float radius = 0.0f;
  float gravity = 9.81f;  // downward, per second squared
  float jump = 3.0f;      // the upward speed a tap gives
  float forward = 1.0f;   // the bird's speed to the right
  float floorTop = -1e9f;
  std::vector<GapView> gaps;  // left to right
};

// Reads the flight of the runtime's scene; false when there is none.
bool readFlight(engine::Runtime& runtime, FlightView& out);

// Whether a tap now keeps the bird flying longer than holding off: each choice is played out a
// second and a half ahead, with the taps after it given by a rule that keeps the bird a little
// above the bottom of the gap it is heading for (tried at a few heights), and the longest safe
// flight wins; when both are safe the rule's own choice stands.
bool shouldTap(const FlightView& view, float frameTime);

}  // namespace autoplay
