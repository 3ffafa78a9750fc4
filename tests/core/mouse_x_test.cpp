#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "platform/core/runtime.h"
#include "platform/input/input_state.h"

namespace {

using engine::InputState;

// Whoever moves the pointer, "Mouse X" is the held pointer's horizontal motion of the frame in
// canvas pixels, over 450, over the frame time (no shorter than 1/240 s).
struct Motion {
  const char* name;
  bool held;
  float frameSeconds;
  float fromX, toX;
  float mouseX;
};
void PrintTo(const Motion& c, std::ostream* out) { *out << c.name; }

class HeldPointerMotion : public testing::TestWithParam<Motion> {};

TEST_P(HeldPointerMotion, BecomesMouseX) {
  const Motion& c = GetParam();
  InputState input;
  input.beginFrame(c.frameSeconds);
  input.movePointer({c.fromX, 300.0f});
  if (c.held) input.pressPointer({c.fromX, 300.0f});
  input.movePointer({(c.fromX + c.toX) * 0.5f, 310.0f});
  input.movePointer({c.toX, 290.0f});
  EXPECT_NEAR(input.axisRaw("Mouse X"), c.mouseX, 1e-4f);
  input.endFrame();
  EXPECT_EQ(input.axisRaw("Mouse X"), 0.0f) << "the motion is this frame's only";
}

INSTANTIATE_TEST_SUITE_P(Motions, HeldPointerMotion,
                         testing::Values(Motion{"RightAt60", true, 1.0f / 60.0f, 100.0f, 190.0f, 12.0f},
                                         Motion{"LeftAt30", true, 1.0f / 30.0f, 500.0f, 455.0f, -3.0f},
                                         Motion{"VerticalOnly", true, 1.0f / 60.0f, 300.0f, 300.0f, 0.0f},
                                         Motion{"NotHeld", false, 1.0f / 60.0f, 100.0f, 190.0f, 0.0f},
                                         Motion{"TinyFrame", true, 1.0f / 1000.0f, 0.0f, 45.0f, 24.0f},
                                         Motion{"FrozenFrame", true, 0.0f, 0.0f, 45.0f, 24.0f}),
                         [](const testing::TestParamInfo<Motion>& info) { return std::string(info.param.name); });

TEST(HeldPointerMotion, StartsAtThePressAndStopsAtTheRelease) {
  InputState input;
  input.movePointer({0.0f, 0.0f});
  input.pressPointer({200.0f, 0.0f});  // a press somewhere else is no motion
  EXPECT_EQ(input.axisRaw("Mouse X"), 0.0f);
  input.movePointer({245.0f, 0.0f});
  input.releasePointer({900.0f, 0.0f});  // nor is the release
  input.movePointer({1000.0f, 0.0f});
  EXPECT_NEAR(input.axisRaw("Mouse X"), 45.0f / 450.0f * 60.0f, 1e-4f);
}

// Adds up the turn a tower of 150 degrees a unit a second would make.
class TurnMeter : public engine::Component {
 public:
  float degrees = 0.0f;
  void update() override { degrees += engine::input().axisRaw("Mouse X") * 150.0f * engine::time().deltaTime(); }
};

// Drags the pointer from where a window's events would: first thing in the frame.
class Finger : public engine::System {
 public:
  engine::FramePlace place() const override { return engine::frame::kWindowEvents; }
  std::string_view name() const override { return "Finger"; }
  int step = 0;
  void beginFrame(InputState& input) override {
    if (step == 0) input.pressPointer({0.0f, 960.0f});
    if (step > 0 && step <= 27) input.movePointer({1080.0f * static_cast<float>(step) / 27.0f, 960.0f});
    ++step;
  }
};

// The runtime hands the input its frame time before any source writes, so a drag across the
// canvas is one whole turn whatever the frame rate.
TEST(HeldPointerMotion, ADragAcrossTheCanvasIsOneTurnAtAnyFrameRate) {
  for (float framesPerSecond : {30.0f, 60.0f, 144.0f}) {
    engine::Runtime runtime;
    auto& meter = runtime.createObject("Meter").addComponent<TurnMeter>();
    Finger finger;
    runtime.addSystem(&finger);
    for (int i = 0; i < 30; ++i) runtime.runFrame(1.0f / framesPerSecond);
    runtime.removeSystem(&finger);
    EXPECT_NEAR(meter.degrees, 360.0f, 0.5f) << framesPerSecond << " frames a second";
  }
}

}  // namespace
