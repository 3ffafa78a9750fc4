#pragma once

#include <optional>
#include <vector>

// Straight-up swipes of one length after another, each from the ball at rest in the groove, in
// the real scene: which score, and how long each ball takes to come back and lie still.
namespace straight_throws {

struct Outcome {
  float swipe = 0.0f;  // canvas pixels, straight up
  bool scored = false;
  bool leftTheCage = false;
  // Game seconds from the release until the ball lies still at the thrower's spot, if it did
  // within the time allowed.
  std::optional<float> backAtRest;
  // Game seconds from the release to the basket, when it scored.
  std::optional<float> basketAt;
};

Outcome throwOnce(float swipe);
std::vector<Outcome> sweep(float shortest, float longest, float every);

// The scoring swipes of a sweep as bands [from, to] of neighbouring lengths.
struct Band {
  float from;
  float to;
};
std::vector<Band> scoringBands(const std::vector<Outcome>& outcomes, float every);

}  // namespace straight_throws
