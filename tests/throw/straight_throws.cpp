/*
 * Throws the ball with straight-up swipes and records how each flight ends. throwOnce plays one
 * swipe in a new ThrowGame and steps it frame by frame, sweep repeats that over rising lengths,
 * and scoringBands relies on the rising order to join neighbouring lengths.
 */
#include "tests/throw/straight_throws.h"

#include <glm/glm.hpp>

#include "modes/throw/ball_ctrl.h"
#include "modes/throw/game_controller.h"
#include "platform/core/object.h"
#include "platform/physics3d/rigidbody.h"
#include "scenes/throw_court.h"
#include "tests/throw/throw_game.h"

namespace straight_throws {
namespace {

// A finger low on the screen, where the ball shows.
constexpr glm::vec2 kFrom{540.0f, 300.0f};
constexpr int kSwipeFrames = 6;
// Still means where it started, hardly moving, and staying so for half a second.
constexpr float kNearRest = 0.03f;
constexpr float kStillSpeed = 0.05f;
constexpr int kStillFrames = static_cast<int>(0.5f / ThrowGame::kStep);
constexpr int kMostFrames = static_cast<int>(12.0f / ThrowGame::kStep);

// Both tests are needed: a ball can be slow at the top of its flight, or pass its resting place at
// speed.
bool still(const ThrowGame& g) {
  const glm::vec3 at = g.ball()->object().position();
  return glm::distance(at, throw_court::kBallRest) < kNearRest && glm::length(g.ballBody()->velocity()) < kStillSpeed;
}

}  // namespace

Outcome throwOnce(float swipe) {
  ThrowGame g;
  g.start();
  g.game().Timer = 1000.0f;
  Outcome out;
  out.swipe = swipe;
  g.swipe(kFrom, kFrom + glm::vec2(0.0f, swipe), kSwipeFrames);
  int stillSince = -1;
  for (int frame = 1; frame <= kMostFrames; ++frame) {
    g.frames(1);
    // This must come before still(), which dereferences the ball.
    if (!g.ball()) {
      out.leftTheCage = true;
      return out;
    }
    if (!out.scored && g.game().score > 0) {
      out.scored = true;
      out.basketAt = static_cast<float>(frame - 1) * ThrowGame::kStep;
    }
    if (!still(g)) {
      stillSince = -1;
    } else if (stillSince < 0) {
      // Keeps the first frame of the still stretch, so the wait is not counted: still from frame
      // 151 on, the loop returns at 176 with 3.0 seconds.
      stillSince = frame;
    } else if (frame - stillSince >= kStillFrames) {
      // The release's own frame counts too: it starts the flight.
      out.backAtRest = static_cast<float>(stillSince - 1) * ThrowGame::kStep;
      return out;
    }
  }
  return out;
}

std::vector<Outcome> sweep(float shortest, float longest, float every) {
  std::vector<Outcome> outcomes;
  // Half a step of slack keeps rounding in the sum from dropping the longest swipe.
  for (float swipe = shortest; swipe <= longest + 0.5f * every; swipe += every) outcomes.push_back(throwOnce(swipe));
  return outcomes;
}

std::vector<Band> scoringBands(const std::vector<Outcome>& outcomes, float every) {
  std::vector<Band> bands;
  for (const Outcome& o : outcomes) {
    if (!o.scored) continue;
    // At a step of 5, lengths 5 apart join, while one miss leaves a gap of 10, over the 7.5 limit,
    // and opens a new band.
    if (!bands.empty() && o.swipe - bands.back().to < 1.5f * every) {
      bands.back().to = o.swipe;
    } else {
      bands.push_back({o.swipe, o.swipe});
    }
  }
  return bands;
}

}  // namespace straight_throws
