/*
 * Checks that the state hash notices each listed change to a running game. Every case builds its
 * own game, hashes it twice to show the value is stable, applies one change and expects a
 * different hash. No frame runs between the hashes, so the change itself must show, not its later
 * effects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "harness/report/state_hash.h"
#include "helix/game_manager3.h"
#include "helix/helix_manager.h"
#include "platform/physics3d/rigidbody.h"
#include "tests/helix/helix_game.h"

namespace {

// One change to a game under way that the end-of-run hash must see.
struct Change {
  // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::function<void(HelixGame&)> apply;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

class StateHashSees : public testing::TestWithParam<Change> {};

TEST_P(StateHashSees, TheChange) {
  HelixGame game;
  game.start(4);
  // The ball never turns; a free body beside the tower can.
  engine::Object& crate = game.runtime.createObject("Crate");
  // The BodySpun case finds the crate again by this tag.
  crate.setTag("Crate");
  crate.addComponent<engine::Rigidbody>().setUseGravity(false);
  game.frames(20);
  const std::string before = stateHash(game.runtime);
  // If the hash varied by itself, the inequality below would pass without seeing the change, so
  // the case stops here.
  ASSERT_EQ(stateHash(game.runtime), before) << "the hash reads the state and changes nothing";
  GetParam().apply(game);
  EXPECT_NE(stateHash(game.runtime), before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StateHashSees,
    testing::Values(
        Change{"TowerTurnedAQuarter",
               [](HelixGame& g) {
                 g.builder().object().rotateSelf({0.0f, 90.0f, 0.0f});
               }},
        Change{"TowerTiltedSlightly",
               [](HelixGame& g) {
                 // A hundredth of a degree: a hash that rounded rotations coarsely would miss it.
                 g.builder().object().rotateSelf({0.01f, 0.0f, 0.0f});
               }},
        Change{"BallMoved", [](HelixGame& g) { g.putBall(g.ball().position().y + 0.01f); }},
        Change{"BallScaled", [](HelixGame& g) { g.ball().setLocalScale(g.ball().localScale() * 1.5f); }},
        Change{"BallSentUp",
               [](HelixGame& g) { g.ballBody().setVelocity(g.ballBody().velocity() + glm::vec3(0.0f, 1.0f, 0.0f)); }},
        Change{
            "BodySpun",
            [](HelixGame& g) {
              // Only the velocity differs here, as no step has yet turned the crate; a hash of
              // positions and rotations alone would not change.
              g.runtime.findWithTag("Crate")->getComponent<engine::Rigidbody>()->setAngularVelocity({0.0f, 0.0f, 3.0f});
            }},
        Change{"BallHidden", [](HelixGame& g) { g.ball().setActive(false); }},
        Change{"OnePointMore", [](HelixGame& g) { g.run().score += 1; }},
        Change{"OneRingMorePassed", [](HelixGame& g) { g.run().numberOfPassedRings += 1; }},
        Change{"RunLost", [](HelixGame&) { GameManager3::gameOver = true; }},
        Change{"LevelCompleted", [](HelixGame&) { GameManager3::levelCompleted = true; }},
        Change{"AnotherLevel", [](HelixGame&) { GameManager3::currentLevelIndex += 1; }},
        Change{"TimeFrozen", [](HelixGame& g) { g.runtime.time().setTimeScale(0.0f); }},
        Change{"AStoredValue", [](HelixGame& g) { g.store.setInt("score", 9); }}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
