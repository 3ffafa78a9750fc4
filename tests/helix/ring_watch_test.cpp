#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "helix/game_manager3.h"
#include "helix/helix_manager.h"
#include "helix/ring.h"
#include "tests/helix/helix_game.h"

namespace {

struct Watched {
  engine::ObjectRef object;
  Ring* ring;
};

// The rings of the tower whose passage test is still to come.
std::vector<Watched> waitingRings(const HelixGame& game) {
  std::vector<Watched> found;
  for (engine::Object* child : game.builder().object().children()) {
    if (auto* ring = child->getComponent<Ring>(); ring && !child->removalPending()) found.push_back({*child, ring});
  }
  return found;
}

float highest(const std::vector<Watched>& rings) {
  float top = -INFINITY;
  for (const Watched& w : rings) top = std::max(top, w.object->position().y);
  return top;
}

// However the ball jumps and the tower turns, tilts (upside down too) and rises, each frame
// passes exactly the rings that are above the ball in it, and only those that are active.
TEST(RingWatch, PassesExactlyTheActiveRingsAboveTheBallInEachFrame) {
  HelixGame game;
  game.start(200);
  game.holdBall();
  GameManager3& run = game.run();
  engine::Object& tower = game.builder().object();
  std::mt19937 draw(7);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(draw); };

  for (int frame = 0; frame < 400; ++frame) {
    std::vector<Watched> rings = waitingRings(game);
    ASSERT_FALSE(rings.empty()) << "frame " << frame;
    Watched& some = rings[draw() % rings.size()];
    switch (draw() % 8) {
      case 0: {
        // A tilt of up to 45 degrees, upside down at times, with the ball put among the highest
        // rings after it.
        const float tilt = uniform(-45.0f, 45.0f) + (draw() % 2 ? 180.0f : 0.0f);
        tower.setRotation(glm::angleAxis(glm::radians(tilt), glm::vec3(1.0f, 0.0f, 0.0f)));
        game.putBall(highest(rings) + uniform(-8.0f, 3.0f));
        break;
      }
      case 1: tower.setPosition(tower.position() + glm::vec3(0.0f, uniform(-20.0f, 20.0f), 0.0f)); break;
      case 2: some.ring->setEnabled(!some.ring->enabled()); break;
      case 3: some.object->setActive(!some.object->activeSelf()); break;
      case 4:
      case 5: tower.rotateSelf({0.0f, uniform(-90.0f, 90.0f), 0.0f}); break;
      default:
        // Near the highest ring, so that a few pass at a time.
        game.putBall(highest(rings) + uniform(-8.0f, 3.0f));
        break;
    }
    // Matrices and the watch's arithmetic may round a near tie apart; keep clear of ties.
    for (const Watched& w : rings) {
      const float ballHeight = game.ball().position().y;
      if (std::abs(w.object->position().y - ballHeight) < 1e-3f) game.putBall(ballHeight + 0.01f);
    }
    const float ballHeight = game.ball().position().y;
    std::vector<bool> expected;
    std::size_t passing = 0;
    for (const Watched& w : rings) {
      expected.push_back(w.ring->isActiveAndEnabled() && w.object->position().y > ballHeight);
      passing += expected.back() ? 1u : 0u;
    }
    const int passedBefore = run.numberOfPassedRings;
    game.frames(1);
    EXPECT_EQ(run.numberOfPassedRings - passedBefore, static_cast<int>(passing)) << "frame " << frame;
    for (std::size_t i = 0; i < rings.size(); ++i) {
      EXPECT_EQ(!rings[i].object.exists(), expected[i]) << "frame " << frame << ", ring " << i;
    }
  }
  EXPECT_GT(run.numberOfPassedRings, 10) << "the walk passed rings often enough to tell";
  EXPECT_EQ(run.score, run.numberOfPassedRings);
}

// A ring that no builder made, alone or on an object of its own, still tests itself each frame.
class RingOutsideATower : public testing::TestWithParam<bool> {};

TEST_P(RingOutsideATower, CountsItselfOnceTheBallIsBelowIt) {
  HelixGame game;
  game.start(1);
  game.holdBall();
  const float ballHeight = game.ball().position().y;
  engine::Object* holder = GetParam() ? &game.runtime.createObject("Holder") : nullptr;
  engine::Object& loose = game.runtime.createObject("Loose ring", holder);
  loose.setPosition({0.0f, ballHeight, 0.0f});
  loose.addComponent<Ring>();
  const engine::ObjectRef ring(loose);

  game.frames(3);
  EXPECT_TRUE(ring.exists()) << "level with the ball is not below it";
  EXPECT_EQ(game.run().numberOfPassedRings, 0);
  game.putBall(ballHeight - 0.001f);
  game.frames(1);
  EXPECT_FALSE(ring.exists());
  EXPECT_EQ(game.run().numberOfPassedRings, 1);
  EXPECT_EQ(game.run().score, 1);
  game.frames(5);
  EXPECT_EQ(game.run().numberOfPassedRings, 1) << "counted once";
}

INSTANTIATE_TEST_SUITE_P(Holders, RingOutsideATower, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "OnAPlainObject" : "WithoutAParent";
});

}  // namespace
