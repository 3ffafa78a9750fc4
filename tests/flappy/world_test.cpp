// The world around the bird: the score's digits, the spawner's timing and heights, the floor, the
// camera, the pipe remover and the sky.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "modes/flappy/camera_follows.h"
#include "modes/flappy/game_state_manager.h"
#include "modes/flappy/pipe_destroyer_script.h"
#include "modes/flappy/random_background_script.h"
#include "modes/flappy/score_manager_script.h"
#include "modes/flappy/spawner_script.h"
#include "platform/online/local_banner_ads.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tests/flappy/flappy_game.h"

namespace {

// A hidden place is -1, so 10 gives {-1, 1, 0} with no leading zero. Scores above 999 stay at 999,
// up to the largest 32-bit value, and a negative score shows as 0.
TEST(ScoreDigits, ThreePlacesHoldZeroToNineHundredNinetyNine) {
  struct Case {
    std::int32_t score;
    ShownDigits shown;
  };
  const Case cases[] = {
      {0, {-1, -1, 0}},  {9, {-1, -1, 9}},   {10, {-1, 1, 0}},        {15, {-1, 1, 5}},
      {99, {-1, 9, 9}},  {100, {1, 0, 0}},   {407, {4, 0, 7}},        {999, {9, 9, 9}},
      {1000, {9, 9, 9}}, {12345, {9, 9, 9}}, {2147483647, {9, 9, 9}}, {-3, {-1, -1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(shownDigits(c.score), c.shown) << c.score;
}

// What the three renderers of the real scene show, as digits (-1 hidden).
ShownDigits onScreen(const ScoreManagerScript& score) {
  // The digit is the picture's position in numberSprites. A picture that is not in the list gives
  // the list's size, 10 here, which matches no expected digit, so a wrong sprite can't pass for a
  // hidden place.
  const auto digit = [&](const engine::Ref<engine::SpriteRenderer>& place) {
    const engine::SpriteRenderer* r = place.get();
    if (!r || !r->object().activeSelf()) return -1;
    const auto& sprites = score.numberSprites;
    return static_cast<int>(std::find(sprites.begin(), sprites.end(), r->picture) - sprites.begin());
  };
  return {digit(score.Hundreds), digit(score.Tens), digit(score.Units)};
}

TEST(ScoreDisplay, ShowsTheScoreInOneTwoOrThreeDigitsAndTheMostItHolds) {
  FlappyGame game(true);
  game.start();
  ScoreManagerScript& display = *game.runtime.findFirst<ScoreManagerScript>();
  ASSERT_EQ(display.numberSprites.size(), 10u);
  EXPECT_EQ(onScreen(display), (ShownDigits{-1, -1, 0})) << "the first frame draws";
  struct Step {
    std::int32_t score;
    ShownDigits shown;
  };
  // The order matters: 100 then 15 must hide the hundreds again, 15 then 0 the tens too, and 1234
  // then 42 must come back down from the full display.
  const Step steps[] = {{9, {-1, -1, 9}}, {10, {-1, 1, 0}},  {100, {1, 0, 0}},  {15, {-1, 1, 5}}, {0, {-1, -1, 0}},
                        {999, {9, 9, 9}}, {1000, {9, 9, 9}}, {1234, {9, 9, 9}}, {42, {-1, 4, 2}}};
  for (const Step& s : steps) {
    ScoreManagerScript::Score = s.score;
    game.frames();
    EXPECT_EQ(onScreen(display), s.shown) << s.score;
  }
}

TEST(ScoreDisplay, TouchesItsRenderersOnlyWhenTheScoreChanges) {
  FlappyGame game(true);
  game.start();
  ScoreManagerScript& display = *game.runtime.findFirst<ScoreManagerScript>();
  // Clearing the picture by hand leaves a trace: a redraw at an unchanged score would put the
  // sprite back within the three frames.
  display.Units->picture = nullptr;
  game.frames(3);
  EXPECT_EQ(display.Units->picture, nullptr);
  ScoreManagerScript::Score = 3;
  game.frames();
  EXPECT_EQ(display.Units->picture, display.numberSprites[3]);
}

// The top banner's strip covers the top of the screen in every scene: the score stands wholly
// below it, with a gap, whatever digits it shows.
TEST(ScoreDisplay, StandsBelowTheTopBannersStrip) {
  FlappyGame game(true);
  game.start();
  // Three digits make every place active, so each one can be measured.
  ScoreManagerScript::Score = 888;
  game.frames();
  const engine::Camera& camera = *engine::Camera::main();
  // Canvas y grows upwards, so the strip's lower edge is the canvas height less the strip's
  // height.
  const float bannerBottom = engine::Camera::canvasSize().y - engine::LocalBannerAdClient::kSmartBannerHeightDp *
                                                                  engine::LocalBannerAdClient::kCanvasPerDp;
  const ScoreManagerScript& display = *game.runtime.findFirst<ScoreManagerScript>();
  for (const engine::SpriteRenderer* digit : {display.Hundreds.get(), display.Tens.get(), display.Units.get()}) {
    ASSERT_NE(digit, nullptr);
    SCOPED_TRACE(digit->object().name());
    ASSERT_TRUE(digit->object().activeInHierarchy());
    // The pivot is the fraction of the height that lies below the position: at 0.5 the top edge is
    // half the height above it, at 1.0 it is the position itself.
    const glm::vec3 top = digit->object().position() + glm::vec3(0.0f, (1.0f - digit->pivot.y) * digit->size.y, 0.0f);
    const float topOnCanvas = camera.worldToScreen(top).y;
    EXPECT_LE(topOnCanvas, bannerBottom - 40.0f);
    EXPECT_GT(topOnCanvas, bannerBottom - 300.0f) << "still at the top of the screen";
  }
}

// Writes down when its copy was made and where, for the spawner's tests.
struct Spawned {
  std::string name;
  double time;
  float y;
};
// One log shared by all the spawner tests; each SpawnerRig empties it when built, so read a rig's
// entries before making the next.
std::vector<Spawned>& spawnLog() {
  static std::vector<Spawned> log;
  return log;
}
class SpawnMark : public engine::Component {
 public:
  // The height is read in awake, so the tests rely on a copy being placed before its components
  // wake.
  void awake() override { spawnLog().push_back({object().name(), engine::time().time(), object().position().y}); }
};
engine::Template marked(const char* name) {
  return engine::Template(name, [](engine::Object& root) { root.addComponent<SpawnMark>(); });
}

// A spawner alone in a runtime, without the flight scene. It stands at height 2, which the height
// checks subtract again, and its templates are set before the first frame runs.
struct SpawnerRig {
  engine::Runtime runtime;
  SpawnerScript* spawner;
  static constexpr float kFrame = 0.005f;
  explicit SpawnerRig(std::uint64_t seed, GameState state) {
    spawnLog().clear();
    GameStateManager::GameState = state;
    runtime.random().seed(seed);
    engine::Object& o = runtime.createObject("Spawner");
    o.setPosition({1.0f, 2.0f, 0.0f});
    spawner = &o.addComponent<SpawnerScript>();
    spawner->SpawnObjects = {marked("PairA"), marked("PairB")};
  }
  void run(double seconds) {
    // The float 0.005 is slightly under 0.005, so run(0.01) makes three frames rather than two.
    // That is still far short of the 0.7 s minimum delay.
    for (double t = 0.0; t < seconds; t += kFrame) runtime.runFrame(kFrame);
  }
};

TEST(Spawner, SpacesItsPairsBetweenItsDelaysAndRaisesThemWithinTheirRange) {
  SpawnerRig rig(77, GameState::Playing);
  rig.run(300.0);
  const std::vector<Spawned> log = spawnLog();
  // At an average delay of 1.35 s, 300 s give about 220 spawns. That many draws should come within
  // 0.05 of both ends of each range, and the fixed seed makes the outcome repeatable.
  ASSERT_GT(log.size(), 150u);
  std::vector<double> delays;
  for (std::size_t i = 1; i < log.size(); ++i) delays.push_back(log[i].time - log[i - 1].time);
  const auto [shortest, longest] = std::minmax_element(delays.begin(), delays.end());
  EXPECT_GE(*shortest, 0.7 - 1e-6);
  EXPECT_LE(*longest, 2.0 + SpawnerRig::kFrame + 1e-6) << "a due call runs in the frame it falls in";
  EXPECT_LT(*shortest, 0.75) << "the whole range is used";
  EXPECT_GT(*longest, 1.95);
  const double mean = std::accumulate(delays.begin(), delays.end(), 0.0) / static_cast<double>(delays.size());
  EXPECT_NEAR(mean, 1.35, 0.1);
  float low = 1e9f, high = -1e9f;
  std::set<std::string> names;
  for (const Spawned& s : log) {
    low = std::min(low, s.y - 2.0f);
    high = std::max(high, s.y - 2.0f);
    names.insert(s.name);
  }
  EXPECT_GE(low, -0.5f);
  EXPECT_LE(high, 1.0f);
  EXPECT_LT(low, -0.45f);
  EXPECT_GT(high, 0.95f);
  EXPECT_EQ(names.size(), 1u) << "one template for the spawner's whole life";
  EXPECT_LE(log.front().time, SpawnerRig::kFrame + 1e-6) << "the first spawn is on the first frame";
}

TEST(Spawner, PicksEitherTemplateAcrossScenesAndOnlyWaitsOutsideARun) {
  std::set<std::string> picked;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SpawnerRig rig(seed, GameState::Playing);
    // Only the spawn of the first frame fits in this time, so each seed contributes one pick.
    rig.run(0.01);
    ASSERT_EQ(spawnLog().size(), 1u);
    picked.insert(spawnLog().front().name);
  }
  EXPECT_EQ(picked, (std::set<std::string>{"PairA", "PairB"}));

  SpawnerRig waiting(5, GameState::Intro);
  waiting.run(20.0);
  EXPECT_TRUE(spawnLog().empty());
  GameStateManager::GameState = GameState::Playing;
  // This covers the longest delay of 2.0 s, so a due call must fall within it. A second could
  // follow after 0.7 s, so the count of exactly one also depends on the seed.
  waiting.run(2.01);
  EXPECT_EQ(spawnLog().size(), 1u) << "the chain kept going: the next due spawn finds the run on";
  GameStateManager::GameState = GameState::Dead;
  waiting.run(20.0);
  EXPECT_EQ(spawnLog().size(), 1u);
}

TEST(Spawner, WithNothingToCopyMakesNothing) {
  SpawnerRig rig(3, GameState::Playing);
  // Emptied before the first frame, so even the first spawn finds no template.
  rig.spawner->SpawnObjects.clear();
  rig.run(10.0);
  EXPECT_TRUE(spawnLog().empty());
}

// Counts pairs by their gap part, taking one "Pipeblank" object for each pair.
int pairsIn(const FlappyGame& game) {
  int pairs = 0;
  game.runtime.forEachObject([&](const engine::Object& o) { pairs += o.compareTag("Pipeblank") ? 1 : 0; });
  return pairs;
}

TEST(Spawner, TheTapMakesNoPairAndTheFirstComesFromTheNextDueSpawn) {
  FlappyGame game(true);
  game.start();
  // With the first frame and the tap's own, twelve frames have run by the check, 0.24 s, well
  // before the earliest due spawn at 0.7 s.
  game.frames(10);
  game.press();
  game.frames();
  EXPECT_EQ(pairsIn(game), 0);
  int frames = 0;
  // The limit of 200 frames is 4 s, twice the longest delay, so a spawner that stops fails the
  // test instead of hanging it.
  while (pairsIn(game) == 0 && frames < 200) {
    game.frames();
    ++frames;
  }
  EXPECT_EQ(pairsIn(game), 1);
  EXPECT_GE(game.runtime.time().time(), 0.7);
  EXPECT_LE(game.runtime.time().time(), 2.0 + 2.0 * FlappyGame::kStep) << "the spawn scheduled on the first frame";
}

TEST(Floor, JumpsBackOnceItIsPastItsRepeatAndScrollsInEveryState) {
  FlappyGame game(true);
  game.start();
  engine::Object& floor = *game.object("Floor");
  const glm::vec3 start = floor.localPosition();
  // Placed just short of the jump at -3.9, which would otherwise take about 195 frames to reach at
  // 0.02 a frame.
  floor.setLocalPosition({-3.85f, start.y, start.z});
  std::vector<float> xs;
  for (int i = 0; i < 6; ++i) {
    game.frames();
    xs.push_back(floor.localPosition().x);
    EXPECT_EQ(floor.localPosition().y, start.y);
    EXPECT_EQ(floor.localPosition().z, start.z);
  }
  // -3.87, -3.89, -3.91 (one frame's move past -3.9), then back to 0 and on.
  EXPECT_NEAR(xs[2], -3.91f, 1e-4f);
  EXPECT_NEAR(xs[3], -0.02f, 1e-4f);
  EXPECT_NEAR(xs[5], -0.06f, 1e-4f);
  // The frames above ran in the Intro state set by the constructor; here one frame in each of the
  // other two must move the floor by the same 0.02.
  for (GameState state : {GameState::Playing, GameState::Dead}) {
    GameStateManager::GameState = state;
    const float before = floor.localPosition().x;
    game.frames();
    EXPECT_NEAR(floor.localPosition().x, before - FlappyGame::kStep, 1e-5f);
  }
}

TEST(Camera, StaysLevelHalfAUnitAheadOfTheBird) {
  FlappyGame game(true);
  game.start();
  const engine::Object& camera = game.runtime.findFirst<CameraFollows>()->object();
  const float depth = camera.position().z;
  // The null physics lets the bird stay at each height, so a camera that followed it up or down
  // would show.
  for (const float height : {2.0f, -1.2f, 0.0f}) {
    game.bird().setPosition({game.bird().position().x + 0.7f, height, 0.0f});
    game.frames();
    EXPECT_NEAR(camera.position().x, game.bird().position().x + 0.5f, 1e-5f);
    EXPECT_EQ(camera.position().y, 0.0f);
    EXPECT_EQ(camera.position().z, depth);
  }
}

TEST(PipeRemover, TakesAWholePairAtItsFirstPartAndIgnoresOtherTags) {
  engine::Runtime runtime;
  engine::Object& remover = runtime.createObject("Remover");
  auto& zone = remover.addComponent<engine::BoxCollider2D>();
  zone.isTrigger = true;
  zone.size = {0.2f, 10.0f};
  remover.addComponent<PipeDestroyerScript>();
  // Makes a trigger box under the given pair, or under nothing when it is null. The returned
  // reference can still be asked whether the object exists after it has been destroyed.
  const auto part = [&](engine::Object* pair, const char* tag, float x) {
    engine::Object& o = runtime.createObject(tag, pair);
    o.setTag(tag);
    o.setPosition({x, 0.0f, 0.0f});
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {0.3f, 0.3f};
    return engine::ObjectRef(o);
  };
  engine::Object& pair = runtime.createObject("Pair");
  const engine::ObjectRef pipe = part(&pair, "Pipe", 0.0f);
  const engine::ObjectRef gap = part(&pair, "Pipeblank", 0.0f);
  engine::Object& other = runtime.createObject("Other");
  // This part overlaps the zone just as the pipes do, so only its tag can save its parent.
  part(&other, "Untagged", 0.0f);
  const engine::ObjectRef loose = part(nullptr, "Pipe", 0.0f);
  runtime.runFrame(0.02f);
  runtime.runFrame(0.02f);
  EXPECT_FALSE(pipe.exists());
  EXPECT_FALSE(gap.exists());
  EXPECT_TRUE(engine::ObjectRef(other).exists());
  EXPECT_TRUE(loose.exists()) << "a part without a pair is left alone";
}

TEST(Sky, EachSceneLifeShowsOneOfTheBackgroundsAndNoneLeavesItAlone) {
  std::set<const engine::Picture*> shown;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    FlappyGame game(true);
    // The constructor sets a fixed seed, so the new one must come after it and before start()
    // loads the scene.
    game.runtime.random().seed(seed);
    game.start();
    const auto& sky = *game.runtime.findFirst<RandomBackgroundScript>();
    const engine::Picture* picture = sky.object().getComponent<engine::SpriteRenderer>()->picture.get();
    ASSERT_NE(std::find_if(sky.Backgrounds.begin(), sky.Backgrounds.end(),
                           [&](const engine::PicturePtr& p) { return p.get() == picture; }),
              sky.Backgrounds.end());
    // The pictures outlive no game here, so the set only compares addresses and never follows
    // them. The count of three relies on every game giving the same background the same address.
    shown.insert(picture);
  }
  EXPECT_EQ(shown.size(), 3u) << "day, dusk and night";

  engine::Runtime runtime;
  engine::Object& o = runtime.createObject("Sky");
  auto& renderer = o.addComponent<engine::SpriteRenderer>();
  const auto picture = std::make_shared<const engine::Picture>();
  renderer.picture = picture;
  // No backgrounds are given to this one, so the renderer must keep the picture it already has.
  o.addComponent<RandomBackgroundScript>();
  runtime.runFrame(0.02f);
  EXPECT_EQ(renderer.picture, picture);
}

}  // namespace
