/*
 * Drives the tower's steering and the follow camera in a bare runtime, without a level, one
 * explicit frame at a time. The steering tests feed pointer input before a frame and read the
 * tower's yaw after it. The camera tests move the target, run a frame and measure how far the
 * camera still is from its goal. Both need one frame first: in it the pointer gets locked and the
 * camera takes its offset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "helix/camera_follow.h"
#include "helix/rotator.h"
#include "platform/core/runtime.h"

namespace {

// Holds for a turn about the y axis alone, where q.y is the sine and q.w the cosine of half the
// angle. For -1.5 degrees these are those of -0.75, which atan2 returns and the factor 2 restores.
float yawDegrees(const engine::Object& o) {
  const glm::quat q = o.rotation();
  return glm::degrees(2.0f * std::atan2(q.y, q.w));
}

// A drag of `pixels` across the canvas within one frame.
struct Drag {
  bool held;
  float pixels;
  float timeScale;
  float frameTime;
  // Minus 150 times "Mouse X" times the scaled frame time: 0.5 * 150 * 0.02 gives -1.5, and -2 *
  // 150 * 0.01 gives 3. At time scale 1 the frame time cancels out, which leaves a third of a
  // degree per pixel against the drag.
  float expectedDegrees;
};

class TowerTurn : public testing::TestWithParam<Drag> {};

TEST_P(TowerTurn, FollowsTheHeldPointersHorizontalMotionInScaledTime) {
  const Drag& c = GetParam();
  engine::Runtime runtime;
  engine::Object& tower = runtime.createObject("Tower");
  tower.addComponent<Rotator>();
  runtime.runFrame(c.frameTime);
  EXPECT_EQ(runtime.input().pointerLock(), engine::PointerLock::Locked);
  runtime.time().setTimeScale(c.timeScale);
  // Pressing before the move makes the drag start at x = 500, so that it spans exactly c.pixels
  // within the frame.
  if (c.held) runtime.input().pressPointer({500.0f, 500.0f});
  runtime.input().movePointer({500.0f + c.pixels, 500.0f});
  runtime.runFrame(c.frameTime);
  EXPECT_NEAR(yawDegrees(tower), c.expectedDegrees, 1e-4f);
  // A yaw leaves the up vector alone while a tilt would shift it, and yawDegrees could not be
  // relied on then.
  EXPECT_NEAR(glm::length(tower.up() - glm::vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-6f) << "only about the up axis";
}

INSTANTIATE_TEST_SUITE_P(Drags, TowerTurn,
                         // 4.5 pixels in 0.02 s make a "Mouse X" of 0.5, -9 pixels in 0.01 s one of -2.
                         testing::Values(Drag{true, 4.5f, 1.0f, 0.02f, -1.5f}, Drag{true, -9.0f, 1.0f, 0.01f, 3.0f},
                                         Drag{true, 0.0f, 1.0f, 0.02f, 0.0f}, Drag{false, 4.5f, 1.0f, 0.02f, 0.0f},
                                         Drag{true, 4.5f, 0.0f, 0.02f, 0.0f}),
                         [](const testing::TestParamInfo<Drag>& info) {
                           const Drag& d = info.param;
                           // Tested first because the row that is not held has motion too and
                           // would otherwise be named as a drag. Test names must be unique, so a
                           // second such row needs a name of its own.
                           if (!d.held) return std::string("notHeld");
                           if (d.timeScale == 0.0f) return std::string("frozen");
                           return d.pixels == 0.0f ? std::string("noMotion") : "drag" + std::to_string(info.index);
                         });

class CameraFollowing : public testing::Test {
 protected:
  void SetUp() override {
    target = &runtime.createObject("Ball");
    camera = &runtime.createObject("Camera");
    camera->setPosition({0.0f, 3.0f, -8.0f});
    follow = &camera->addComponent<CameraFollow>();
    follow->target = *target;
    // Target and camera position must be set by now, since later moves of either no longer change
    // the offset.
    runtime.runFrame(0.02f);  // takes the offset (0, 3, -8)
  }
  // Repeats the offset as a constant instead of asking the component, so a wrongly taken offset
  // shows up as distance.
  float distanceToGoal() const {
    return glm::distance(camera->position(), target->position() + glm::vec3(0.0f, 3.0f, -8.0f));
  }
  engine::Runtime runtime;
  engine::Object* target = nullptr;
  engine::Object* camera = nullptr;
  CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowing, CoversThreePercentOfTheWayEachFrameEvenWhenFrozen) {
  target->setPosition({0.0f, -4.0f, 0.0f});
  runtime.runFrame(0.02f);
  // The target dropped by 4, and 4 * 0.97 = 3.88 is left.
  EXPECT_NEAR(distanceToGoal(), 3.88f, 1e-5f);
  runtime.time().setTimeScale(0.0f);
  for (int i = 0; i < 23; ++i) {
    const float before = distanceToGoal();
    runtime.runFrame(0.02f);
    // Compared with the frame before, so rounding does not add up over the loop. A step that used
    // scaled time would not move at all here.
    EXPECT_NEAR(distanceToGoal(), before * 0.97f, 1e-5f);
  }
  EXPECT_NEAR(distanceToGoal(), 1.94f, 0.05f) << "about half is left after 23 more frames";
}

TEST_F(CameraFollowing, SmoothSpeedIsUsedWithinZeroToOne) {
  // Used as it stands, 7 would overshoot the goal by six times the distance; limited to 1 it lands
  // on it just as 1 does.
  for (float speed : {1.0f, 7.0f}) {
    follow->smoothSpeed = speed;
    target->setPosition(target->position() + glm::vec3(1.0f, -6.0f, 2.0f));
    runtime.runFrame(0.02f);
    EXPECT_NEAR(distanceToGoal(), 0.0f, 1e-5f) << speed;
  }
  // The goal is 6 away in the first round and 12 in the second, so an unlimited -1 would visibly
  // push the camera away from it.
  for (float speed : {0.0f, -1.0f}) {
    follow->smoothSpeed = speed;
    const glm::vec3 before = camera->position();
    target->setPosition(target->position() + glm::vec3(0.0f, -6.0f, 0.0f));
    runtime.runFrame(0.02f);
    EXPECT_EQ(camera->position(), before) << speed;
  }
}

// With no target assigned the component must leave the position exactly as it was, also in its
// first frame, when it would take the offset.
TEST(CameraWithoutTarget, StaysWhereItIs) {
  engine::Runtime runtime;
  engine::Object& camera = runtime.createObject("Camera");
  camera.setPosition({1.0f, 2.0f, 3.0f});
  camera.addComponent<CameraFollow>();
  for (int i = 0; i < 5; ++i) runtime.runFrame(0.02f);
  EXPECT_EQ(camera.position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace
