/*
 * Checks how a level number becomes a tower: how many rings, from which templates, where they
 * stand and what they are made of. Most tests start a whole game at a level and inspect the
 * builder's child rings, which run from top to bottom. The level number is the shared input: 5 is
 * added to it for the rings before the last, up to a cap, and the last ring comes on top of that
 * count. One test skips the game and puts a builder with its own templates in a small scene, to
 * see the stacking rule by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "game/pref_keys.h"
#include "helix/game_manager3.h"
#include "helix/helix_manager.h"
#include "helix/level_numbers.h"
#include "helix/ring.h"
#include "helix/segment_materials.h"
#include "platform/render/mesh_renderer.h"
#include "tests/helix/helix_game.h"

namespace {

const std::set<std::string> kMiddleTemplates{"RingA", "RingB", "RingC", "RingD"};

// How much of the circle a ring's segments cover, in degrees, from the angles of their meshes.
float degreesCovered(const engine::Object& ring) {
  // Adds up the width of each segment, so overlapping segments would count twice. A segment must
  // not cross the line at 180 degrees, where atan2 jumps: one from 170 to -170 would count as 340
  // instead of 20.
  float total = 0.0f;
  for (const engine::Object* segment : ring.children()) {
    // The limits start the wrong way round so that the first vertex replaces both.
    float low = 180.0f, high = -180.0f;
    for (const glm::vec3& p : segment->getComponent<engine::MeshRenderer>()->mesh->positions) {
      const float angle = glm::degrees(std::atan2(p.z, p.x));
      low = std::min(low, angle);
      high = std::max(high, angle);
    }
    total += high - low;
  }
  return total;
}

TEST(TowerBuilder, LevelOneBuildsSevenRingsDownFromTheTopFromTheRightTemplates) {
  HelixGame game;
  game.start(1);
  // Level 1 gives 1 + 5 = 6 rings before the last, hence the 7 below.
  EXPECT_EQ(game.builder().numberOfRings, 6);
  const auto rings = game.rings();
  ASSERT_EQ(rings.size(), 7u);
  for (std::size_t k = 0; k < rings.size(); ++k) {
    EXPECT_FLOAT_EQ(rings[k]->position().y, -5.0f * static_cast<float>(k)) << "ring " << k;
    EXPECT_EQ(rings[k]->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "ring " << k;
    // The ball falls through every ring but the last, on which it lands.
    EXPECT_EQ(rings[k]->getComponent<Ring>() != nullptr, k + 1 < rings.size()) << "ring " << k;
    for (const engine::Object* segment : rings[k]->children()) {
      const std::string& material = segment->getComponent<engine::MeshRenderer>()->material().name;
      EXPECT_TRUE(material == segment_materials::kSafe || material == segment_materials::kUnsafe ||
                  material == segment_materials::kLastRing)
          << material;
    }
  }
  EXPECT_EQ(rings.front()->name(), "FirstRing");
  EXPECT_EQ(rings.back()->name(), "LastRing");
  // Written as k + 1 < size because size() is unsigned and size() - 1 would wrap round on an empty
  // list.
  for (std::size_t k = 1; k + 1 < rings.size(); ++k) EXPECT_TRUE(kMiddleTemplates.count(rings[k]->name()));
  EXPECT_EQ(game.segment(*rings.front(), segment_materials::kUnsafe), nullptr) << "the first ring has no hazards";
  EXPECT_LT(degreesCovered(*rings.front()), 359.0f) << "the first ring has a gap";
  // The angles come from mesh vertices through float arithmetic, so a whole circle is only near
  // 360.
  EXPECT_NEAR(degreesCovered(*rings.back()), 360.0f, 0.5f) << "the last ring is whole";
  for (const engine::Object* segment : rings.back()->children())
    EXPECT_EQ(segment->getComponent<engine::MeshRenderer>()->material().name, segment_materials::kLastRing);
}

TEST(TowerBuilder, MiddleRingsComeFromTheMiddleTemplatesOnlyAndVary) {
  std::set<std::string> seen;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    HelixGame game;
    // Seeded before the start, because the templates are drawn while the tower is built.
    game.runtime.random().seed(seed);
    game.start(40);
    const auto rings = game.rings();
    // 40 + 5 rings and the last one. That leaves 44 middle rings per seed, 132 draws in all for
    // four templates, enough for each to turn up.
    ASSERT_EQ(rings.size(), 46u);
    EXPECT_EQ(rings.front()->name(), "FirstRing");
    EXPECT_EQ(rings.back()->name(), "LastRing");
    for (std::size_t k = 1; k + 1 < rings.size(); ++k) {
      EXPECT_TRUE(kMiddleTemplates.count(rings[k]->name())) << rings[k]->name() << " in the middle";
      seen.insert(rings[k]->name());
    }
  }
  EXPECT_EQ(seen, kMiddleTemplates) << "every middle template turns up";
}

// Levels a damaged or hostile store may hold. Every one plays: the level number is kept as it
// was stored, the tower is capped, nothing overflows.
struct HostileLevel {
  std::int32_t stored;
  // What the builder holds as its count, which may be negative; ringsBuilt is the number of rings
  // that then stand in the tower.
  std::int32_t numberOfRings;
  std::size_t ringsBuilt;
  // Text, because the level after the largest int does not fit in 32 bits.
  const char* nextLabel;
};

class HostileStoredLevel : public testing::TestWithParam<HostileLevel> {};

TEST_P(HostileStoredLevel, PlaysWithoutOverflowOrAnEndlessTower) {
  const HostileLevel& c = GetParam();
  HelixGame game;
  game.start(c.stored);
  game.frames(60);
  EXPECT_EQ(GameManager3::currentLevelIndex, c.stored);
  EXPECT_EQ(game.builder().numberOfRings, c.numberOfRings);
  // For a stored -5 the count is -5 + 5 = 0: no ring comes before the last, and the last is built
  // all the same, so one ring stands.
  EXPECT_EQ(game.rings().size(), c.ringsBuilt);
  EXPECT_EQ(game.rings().back()->name(), "LastRing");
  EXPECT_EQ(game.run().currentLevelText->text(), std::to_string(c.stored));
  EXPECT_EQ(game.run().nextLevelText->text(), c.nextLabel);
  // No ring has been passed, and a count of zero or less must not turn this into a division by
  // zero or a negative value.
  EXPECT_EQ(game.run().gameProgressSlider->value(), 0.0f);
  // The fallback of 1 is no row's level, so a lost entry cannot look like a kept one.
  EXPECT_EQ(game.store.getInt(pref_keys::kCurrentLevelIndex.name, 1), c.stored) << "the stored level is kept";
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kCapped = level_numbers::kMaxRingsBeforeLast + 1;

INSTANTIATE_TEST_SUITE_P(Levels, HostileStoredLevel,
                         testing::Values(HostileLevel{kMin, kMin + 5, 1, "-2147483647"}, HostileLevel{-5, 0, 1, "-4"},
                                         HostileLevel{0, 5, 6, "1"},
                                         HostileLevel{2000000000, level_numbers::kMaxRingsBeforeLast, kCapped,
                                                      "2000000001"},
                                         HostileLevel{kMax, level_numbers::kMaxRingsBeforeLast, kCapped, "2147483648"}),
                         [](const testing::TestParamInfo<HostileLevel>& info) {
                           // Widened first, because the smallest 32-bit int has no positive
                           // counterpart in 32 bits. The sign becomes a word since test names take
                           // no minus.
                           const std::int64_t level = info.param.stored;
                           return (level < 0 ? "minus" : "level") + std::to_string(level < 0 ? -level : level);
                         });

TEST(LevelNumbers, StayInRangeAtBothEnds) {
  // The number to be stored stops at the largest int, while the shown one two lines down is 64
  // bits wide and goes one further.
  EXPECT_EQ(level_numbers::storedNextLevel(kMax), kMax);
  EXPECT_EQ(level_numbers::storedNextLevel(kMin), kMin + 1);
  EXPECT_EQ(level_numbers::shownNextLevel(kMax), std::int64_t{kMax} + 1);
  EXPECT_EQ(level_numbers::ringsBeforeLast(kMax), level_numbers::kMaxRingsBeforeLast);
  // 100 / 6 is 16.67 and the fraction is cut off, not rounded.
  EXPECT_EQ(level_numbers::progressPercent(1, 6), 16);
  EXPECT_EQ(level_numbers::progressPercent(6, 6), 100);
  // A total of zero, or a negative one as in the last line, gives 0 percent.
  EXPECT_EQ(level_numbers::progressPercent(3, 0), 0);
  EXPECT_EQ(level_numbers::progressPercent(kMax, 1), kMax) << "saturates instead of overflowing";
  EXPECT_EQ(level_numbers::progressPercent(2, kMin + 5), 0);
}

// A scene of its own: a tilted builder with three plain templates.
TEST(TowerBuilder, TiltedBuilderStacksAlongItsUpButKeepsTheWorldOrientation) {
  engine::Runtime runtime;
  // The level is a static that the builder reads, so it must be set before the scene loads; level
  // 1 gives the seven rings expected below.
  GameManager3::currentLevelIndex = 1;
  HelixManager* builder = nullptr;
  runtime.scenes().add("Tilted", [&](engine::Runtime& rt) {
    engine::Object& tower = rt.createObject("Tower");
    tower.setPosition({7.0f, 1.0f, 0.0f});
    tower.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    builder = &tower.addComponent<HelixManager>();
    // Position in the list decides the role: the first template is the top ring, the last the
    // bottom one, and those between are drawn for the middle.
    for (const char* name : {"Top", "Middle", "Bottom"}) builder->helixRings.emplace_back(name, [](engine::Object&) {});
  });
  runtime.loadSceneNow("Tilted");
  runtime.runFrame(0.02f);
  const auto& rings = builder->object().children();
  ASSERT_EQ(rings.size(), 7u);
  const glm::vec3 up = builder->object().up();
  for (std::size_t k = 0; k < rings.size(); ++k) {
    // Turned by 90 degrees about z, up is (-1, 0, 0), so ring 2 belongs at (10, 0, 0), and not at
    // (17, 1, 0) as it would with the builder's position added.
    const glm::vec3 expected = up * (-5.0f * static_cast<float>(k));
    EXPECT_NEAR(glm::distance(rings[k]->position(), expected), 0.0f, 1e-4f) << "not offset by the builder's position";
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(rings[k]->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))), 1.0f, 1e-6f);
    EXPECT_EQ(rings[k]->name(), k == 0                  ? "Top"
                                : k + 1 == rings.size() ? "Bottom"
                                                        : "Middle")
        << "with three templates every middle ring is the second";
  }
  const float before = builder->ySpawn;
  // Both indices lie just outside the three templates, 0 to 2. Such a call must add no ring and
  // leave the height for the next one where it is.
  builder->SpawnRing(-1);
  builder->SpawnRing(3);
  EXPECT_EQ(builder->object().children().size(), 7u);
  EXPECT_EQ(builder->ySpawn, before);
}

}  // namespace
