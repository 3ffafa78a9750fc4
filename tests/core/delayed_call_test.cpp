/*
 * Checks when a delayed component call runs: after the updates and before the late updates of the
 * first frame in which its scaled time is due. The component and its bound operation write to one
 * shared journal, and the tests read frame numbers and neighbours from the order of its entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Runtime;

std::vector<std::string> journal;

class Delayed : public engine::Component {
 public:
  Delayed() {
    bindOperation("Ring", [] { journal.push_back("ring"); });
  }
  void update() override { journal.push_back("update"); }
  void lateUpdate() override { journal.push_back("late"); }
};

class DelayedCalls : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  // Returns the zero-based frame of the first match by counting the "late" entries before it, or
  // -1 if there is none. With update, late, update, ring, late it returns 1 for "ring".
  int frameOf(const std::string& entry) {
    int frame = 0;
    for (const auto& line : journal) {
      if (line == "late") ++frame;
      if (line == entry) return frame;
    }
    return -1;
  }
  Runtime runtime;
};

TEST_F(DelayedCalls, RunAfterUpdatesBeforeLateUpdatesOnceDue) {
  auto& c = runtime.createObject("o").addComponent<Delayed>();
  c.invoke("Ring", 0.05f);
  for (int i = 0; i < 6; ++i) runtime.runFrame(0.02f);
  // Due at 0.05 s of scaled time: frame 3 ends at 0.06 s.
  EXPECT_EQ(frameOf("ring"), 2);
  auto ring = std::find(journal.begin(), journal.end(), "ring");
  // Must stop the test here, as the next lines read the entries on both sides of ring.
  ASSERT_NE(ring, journal.end());
  EXPECT_EQ(*(ring - 1), "update");
  EXPECT_EQ(*(ring + 1), "late");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "ring"), 1);
}

TEST_F(DelayedCalls, WaitWhileTimeIsFrozenAndDieWithTheirObject) {
  auto& c = runtime.createObject("o").addComponent<Delayed>();
  c.invoke("Ring", 0.01f);
  runtime.time().setTimeScale(0.0f);
  // These frames add up to 0.2 s of real time, twenty times the delay, but to no scaled time.
  for (int i = 0; i < 10; ++i) runtime.runFrame(0.02f);
  EXPECT_EQ(frameOf("ring"), -1);

  runtime.remove(c.object());
  runtime.runFrame(0.02f);  // still frozen; the removal happens at the end of this frame
  runtime.time().setTimeScale(1.0f);
  // 0.06 s of scaled time would be enough for the 0.01 s call to run if it had outlived its
  // object. The reference c must not be used any more by now.
  for (int i = 0; i < 3; ++i) runtime.runFrame(0.02f);
  EXPECT_EQ(frameOf("ring"), -1);
}

TEST_F(DelayedCalls, UnknownOperationIsLogged) {
  testing_support::LogCapture log;
  auto& c = runtime.createObject("o").addComponent<Delayed>();
  // The misspelling is deliberate: the name matches no bound operation, and the log has to repeat
  // it as given.
  c.invoke("Rnig", 0.0f);
  runtime.runFrame(0.02f);
  EXPECT_TRUE(log.contains("Rnig"));
}

}  // namespace
