/*
 * Runs a Runtime frame by frame to pin down the order of its hooks, the number of fixed steps and
 * the moment a new time scale counts. Recording components and systems push a label for each
 * recorded hook into one shared journal, which the tests compare with an expected list. Where
 * set-up or an earlier frame has left entries, the journal is emptied first, so that a comparison
 * covers just the frame at hand. The expected numbers rest on a fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/runtime.h"

namespace {

using engine::Object;
using engine::Runtime;

// The list lives as long as the process, so entries of one test would show up in the next if
// nobody cleared it.
std::vector<std::string> journal;

// The label goes in front of the hook's name, so that entries of two recorders can be told apart:
// "a" waking gives "a.awake".
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  void awake() override { journal.push_back(label_ + ".awake"); }
  void start() override { journal.push_back(label_ + ".start"); }
  void update() override { journal.push_back(label_ + ".update"); }
  void lateUpdate() override { journal.push_back(label_ + ".late"); }
  void fixedUpdate() override { journal.push_back(label_ + ".fixed"); }

 private:
  std::string label_;
};

// The empty override is the point: it sets the update bit in hooks() although the body does
// nothing.
class UpdateOnly : public engine::Component {
 public:
  void update() override {}
};

// Makes a second recorder from its own update, once.
class Spawner : public engine::Component {
 public:
  void update() override {
    if (spawned_) return;
    spawned_ = true;
    engine::runtime().createObject("child").addComponent<Recorder>("child");
  }

 private:
  bool spawned_ = false;
};

// Takes the place of the 3D physics world. It journals its step and its delivery of notices, and
// sums the step lengths so that a test can check the simulated time as well as the count.
class FakePhysics : public engine::System {
 public:
  engine::FramePlace place() const override { return engine::frame::kPhysics3D; }
  std::string_view name() const override { return "FakePhysics"; }
  void physicsStep(float dt) override {
    journal.push_back("world.step");
    stepped += dt;
  }
  void deliverNotices() override { journal.push_back("world.notices"); }
  float stepped = 0.0f;
};

// A system at any place, journalling the hooks it runs in.
class PlacedSystem : public engine::System {
 public:
  PlacedSystem(engine::FramePlace place, std::string label) : place_(place), label_(std::move(label)) {}
  engine::FramePlace place() const override { return place_; }
  std::string_view name() const override { return label_; }
  void beginFrame(engine::InputState& /*input*/) override { journal.push_back(label_ + ".begin"); }
  void render() override { journal.push_back(label_ + ".render"); }

 private:
  engine::FramePlace place_;
  std::string label_;
};

// Each test gets a new Runtime and an empty journal, so neither components nor entries carry over.
class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  Runtime runtime;
};

TEST_F(FrameOrder, CreationThenFirstFrameThenUpdatesThenLateUpdates) {
  runtime.scenes().add("S", [](Runtime& rt) {
    rt.createObject("a").addComponent<Recorder>("a");
    rt.createObject("b").addComponent<Recorder>("b");
  });
  // Loading wakes the components at once, in the order they were made; their start is held back
  // until a frame runs.
  runtime.loadSceneNow("S");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "b.awake"}));

  journal.clear();
  runtime.runFrame(0.01f);  // below one physics step
  EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}));

  journal.clear();
  runtime.runFrame(0.01f);  // the accumulated 0.02 s makes one step, before the updates
  EXPECT_EQ(journal, (std::vector<std::string>{"a.fixed", "b.fixed", "a.update", "b.update", "a.late", "b.late"}));
}

// The child appears in the middle of the frame's updates: it wakes at once but is neither started
// nor updated until the next frame. Zero-length frames keep fixed steps out of the journal.
TEST_F(FrameOrder, ComponentMadeDuringUpdateStartsNextFrame) {
  runtime.createObject("spawner").addComponent<Spawner>();
  runtime.runFrame(0.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.awake"}));
  journal.clear();
  runtime.runFrame(0.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.start", "child.update", "child.late"}));
}

TEST_F(FrameOrder, OnlyOverriddenHooksAreCalled) {
  auto& updateOnly = runtime.createObject("u").addComponent<UpdateOnly>();
  // hooks() is a bit mask, so an exact comparison also proves that no bit is set for a hook left
  // alone.
  EXPECT_EQ(updateOnly.hooks(), engine::kHookUpdate);
  auto& recorder = runtime.createObject("r").addComponent<Recorder>("r");
  EXPECT_EQ(recorder.hooks(), engine::kHookAwake | engine::kHookStart | engine::kHookUpdate | engine::kHookLateUpdate |
                                  engine::kHookFixedUpdate);
}

TEST_F(FrameOrder, InactiveObjectWaitsForItsFirstFrame) {
  Object& o = runtime.createObject("sleeper");
  o.addComponent<Recorder>("s");
  // The component was added while the object was active, so what it journalled by then is cleared
  // before the frame that must stay silent.
  o.setActive(false);
  journal.clear();
  runtime.runFrame(0.016f);
  EXPECT_TRUE(journal.empty());
  o.setActive(true);
  // The 0.016 s carried over is still short of a 0.02 s step, so no fixed entry appears in the
  // list.
  runtime.runFrame(0.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"s.start", "s.update", "s.late"}));
}

// A run of equal frames. The steps to expect are frames * frameTime * timeScale / 0.02, unless a
// long frame meets the cap.
struct StepCase {
  float timeScale;
  float frameTime;
  int frames;
  int expectedSteps;
};

class PhysicsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, FixedStepsFollowScaledTime) {
  const StepCase c = GetParam();
  // This suite does not use the FrameOrder fixture, so it has to empty the journal itself.
  journal.clear();
  Runtime runtime;
  FakePhysics physics;
  runtime.addSystem(&physics);
  runtime.createObject("a").addComponent<Recorder>("a");
  runtime.time().setTimeScale(c.timeScale);
  for (int i = 0; i < c.frames; ++i) runtime.runFrame(c.frameTime);
  int fixed = 0, steps = 0;
  for (const auto& line : journal) {
    // A comparison adds 0 or 1, which counts the matching entries.
    fixed += line == "a.fixed";
    steps += line == "world.step";
  }
  // The first frame starts the component, so its own steps lag the world's by that frame.
  EXPECT_EQ(steps, c.expectedSteps);
  EXPECT_LE(fixed, steps);
  // The sum shows that a step stays 0.02 s long at any of the time scales: slow motion makes fewer
  // steps, not shorter ones.
  EXPECT_NEAR(physics.stepped, c.expectedSteps * 0.02f, 1e-4f);
}

// Sixty frames of 1/60 s make 1 s, hence 50 steps; at half speed ten frames of 0.02 s make 0.1 s,
// hence 5. The single frame of 1 s would hold 50 steps but yields 8, so only 0.16 s is simulated.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsSteps,
                         ::testing::Values(StepCase{1.0f, 0.02f, 10, 10},         // one step a frame
                                           StepCase{1.0f, 1.0f / 60.0f, 60, 50},  // 50 steps a second
                                           StepCase{0.0f, 0.02f, 10, 0},          // frozen: none
                                           StepCase{0.5f, 0.02f, 10, 5},          // slow motion
                                           StepCase{1.0f, 1.0f, 1, 8}));          // a stall is capped

TEST_F(FrameOrder, StepHooksThenWorldThenNotices) {
  FakePhysics physics;
  runtime.addSystem(&physics);
  runtime.createObject("a").addComponent<Recorder>("a");
  // A frame of no length starts the component without a step, so that its fixedUpdate takes part
  // in the next frame.
  runtime.runFrame(0.0f);
  journal.clear();
  runtime.runFrame(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.fixed", "world.step", "world.notices", "a.update", "a.late"}));
}

// However the set-up adds them, systems run by phase, then rank; those of one place in the order
// they came.
TEST_F(FrameOrder, SystemsRunInTheOrderOfTheirPlaces) {
  namespace frame = engine::frame;
  PlacedSystem renderer(frame::kRenderer, "renderer");
  PlacedSystem services(frame::kServiceResults, "services");
  PlacedSystem ui(frame::kUiInput, "ui");
  PlacedSystem firstBot(frame::kBots, "bot1");
  PlacedSystem script(frame::kScriptedInput, "script");
  PlacedSystem secondBot(frame::kBots, "bot2");
  PlacedSystem events(frame::kWindowEvents, "events");
  // The order of adding differs from the order expected below, so only the places can bring it
  // about. The two bots share a place and keep their order of arrival.
  for (PlacedSystem* s : {&renderer, &services, &ui, &firstBot, &script, &secondBot, &events}) runtime.addSystem(s);

  runtime.runFrame(0.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"events.begin", "script.begin", "bot1.begin", "bot2.begin", "ui.begin",
                                               "services.begin", "renderer.begin", "events.render", "script.render",
                                               "bot1.render", "bot2.render", "ui.render", "services.render",
                                               "renderer.render"}));

  journal.clear();
  // Removed and added again, bot1 becomes the latest comer at its place and so runs after bot2.
  runtime.removeSystem(&firstBot);
  runtime.addSystem(&firstBot);
  runtime.runFrame(0.0f);
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 4),
            (std::vector<std::string>{"events.begin", "script.begin", "bot2.begin", "bot1.begin"}));
}

TEST_F(FrameOrder, TimeScaleChangeTakesEffectNextFrame) {
  runtime.runFrame(0.1f);
  runtime.time().setTimeScale(0.0f);
  // The frame already run keeps its 0.1 s. The next one reads a scaled time of 0, while the
  // unscaled time still tells the real 0.1 s.
  EXPECT_FLOAT_EQ(runtime.time().deltaTime(), 0.1f);
  runtime.runFrame(0.1f);
  EXPECT_FLOAT_EQ(runtime.time().deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(runtime.time().unscaledDeltaTime(), 0.1f);
}

}  // namespace
