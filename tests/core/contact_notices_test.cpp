// The notices a physics step gathers reach both objects after the step, in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/contact_notices.h"
#include "platform/core/runtime.h"
#include "tests/support/notice_recorder.h"

namespace {

using testing_support::NoticeRecorder;
using Names = std::vector<std::string>;

TEST(ContactNotices, EachSideHearsOfTheOtherOnlyWhenDelivered) {
  engine::Runtime runtime;
  auto& ball = runtime.createObject("ball").addComponent<NoticeRecorder>();
  auto& floor = runtime.createObject("floor").addComponent<NoticeRecorder>();
  auto& gate = runtime.createObject("gate").addComponent<NoticeRecorder>();
  engine::ContactNotices notices(4);

  notices.add(ball.object().handle(), floor.object().handle(), false);
  notices.add(gate.object().handle(), ball.object().handle(), true);
  EXPECT_TRUE(ball.contacts.empty()) << "nothing before the delivery";
  notices.deliver(runtime);
  EXPECT_EQ(ball.contacts, Names{"floor"});
  EXPECT_EQ(floor.contacts, Names{"ball"});
  EXPECT_EQ(ball.triggers, Names{"gate"});
  EXPECT_EQ(gate.triggers, Names{"ball"});

  notices.deliver(runtime);
  EXPECT_EQ(ball.contacts.size() + ball.triggers.size(), 2u) << "each notice is delivered once";
}

// A notice whose object went at the end of a frame reaches nobody, and the other side still
// hears nothing of a thing that is gone.
TEST(ContactNotices, AGoneObjectIsNeitherToldNorNamed) {
  engine::Runtime runtime;
  auto& ball = runtime.createObject("ball").addComponent<NoticeRecorder>();
  engine::Object& gone = runtime.createObject("gone");
  gone.addComponent<NoticeRecorder>();
  engine::ContactNotices notices(1);
  notices.add(ball.object().handle(), gone.handle(), false);
  runtime.remove(gone);
  runtime.runFrame(0.016f);
  notices.deliver(runtime);
  EXPECT_TRUE(ball.contacts.empty());
}

}  // namespace
