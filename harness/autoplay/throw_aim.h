#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace autoplay {

// What the throw bot knows of a throw before it swipes: the ball, the thrower's aim and the
// physics that turn a swipe into a flight.
struct ThrowSetup {
  glm::vec3 ball{0.0f};
  glm::vec3 velocity{0.0f};
  // The camera's forward and up directions: a vertical swipe pushes along both.
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  float mass = 1.0f;
  float step = 0.02f;
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  // Where the ball's centre should pass, coming down.
  glm::vec3 target{0.0f};
  // The swipe's length is searched up to this many pixels.
  float longestSwipe = 1600.0f;
};

struct Swipe {
  float x = 0.0f;  // pixels to the right
  float y = 0.0f;  // pixels up
};

// The swipe that sends the ball through the target on its way down: the force of a release acts
// over one physics step, then the ball flies under gravity alone (the steps integrate velocity
// before position, which the flight takes into account). Nothing when no swipe up to
// longestSwipe gets there coming down.
std::optional<Swipe> aimThrow(const ThrowSetup& setup);

// Where the ball's centre is, and how fast it goes, `seconds` after the start of the step that
// takes the swipe's force, as the simulation steps it (seconds a whole number of steps, one or
// more).
struct Flight {
  glm::vec3 position;
  glm::vec3 velocity;
};
Flight flightAfter(const ThrowSetup& setup, Swipe swipe, float seconds);

}  // namespace autoplay
