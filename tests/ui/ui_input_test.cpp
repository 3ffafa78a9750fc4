#include "platform/ui/ui_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/rect.h"
#include "platform/ui/widgets.h"

namespace {

using engine::Object;
using engine::Runtime;

constexpr float kFrame = 1.0f / 60.0f;

class UiInputTest : public ::testing::Test {
 protected:
  UiInputTest() : ui(runtime) { runtime.addSystem(&ui); }

  Object& node(std::string name, Object* parent, glm::vec2 centre, glm::vec2 size) {
    Object& o = runtime.createObject(std::move(name), parent);
    auto& rect = o.addComponent<engine::UiRect>();
    rect.anchor = {0.0f, 0.0f};
    rect.offset = centre;
    rect.size = size;
    return o;
  }
  engine::Button& button(std::string name, glm::vec2 centre, Object* parent = nullptr) {
    Object& o = node(name, parent, centre, {200.0f, 200.0f});
    o.addComponent<engine::Image>();
    auto& b = o.addComponent<engine::Button>();
    b.onClick = [this, name] { clicks.push_back(name); };
    return b;
  }
  void tap(glm::vec2 at) {
    runtime.input().pressPointer(at);
    runtime.runFrame(kFrame);
    runtime.input().releasePointer(at);
    runtime.runFrame(kFrame);
  }

  Runtime runtime;
  engine::UiInput ui;
  std::vector<std::string> clicks;
};

TEST_F(UiInputTest, APressLandsOnTheTopMostLiveInteractableButtonUnderThePointer) {
  button("visible", {300, 300});
  // A hidden panel above it, with a button at the same place.
  Object& hiddenPanel = runtime.createObject("hidden panel");
  hiddenPanel.addComponent<engine::UiRect>().stretch = true;
  hiddenPanel.addComponent<engine::Image>();
  button("hidden", {300, 300}, &hiddenPanel);
  hiddenPanel.setActive(false);
  // A greyed button over a live one: the press lands on the greyed one and clicks nothing.
  button("beneath grey", {800, 300});
  button("grey", {800, 300}).interactable = false;
  // A label over a button lets the press through.
  Object& labelled = button("labelled", {300, 900}).object();
  Object& caption = runtime.createObject("caption", &labelled);
  caption.addComponent<engine::UiRect>().stretch = true;
  caption.addComponent<engine::Label>().setText("Play");
  // An image over a button takes the press (a backdrop).
  button("covered", {800, 900});
  node("cover", nullptr, {800, 900}, {300, 300}).addComponent<engine::Image>();
  // Among siblings a higher layer is on top, whatever the creation order.
  Object& row = runtime.createObject("row");
  row.addComponent<engine::UiRect>().stretch = true;
  button("front", {300, 1500}, &row).object().getComponent<engine::UiRect>()->layer = 1;
  button("back", {300, 1500}, &row);
  // A disabled button component is no button.
  button("disabled", {800, 1500}).setEnabled(false);

  struct Case {
    glm::vec2 at;
    const char* expected;  // empty: nothing clicked
  };
  const Case cases[] = {
      {{300, 300}, "visible"}, {{800, 300}, ""},  {{300, 900}, "labelled"}, {{800, 900}, ""},
      {{300, 1500}, "front"},  {{800, 1500}, ""}, {{540, 1800}, ""},
  };
  for (const Case& c : cases) {
    clicks.clear();
    tap(c.at);
    const std::vector<std::string> expected =
        *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
    EXPECT_EQ(clicks, expected) << "tap at " << c.at.x << "," << c.at.y;
  }

  // Shown, the panel's button is the top one.
  hiddenPanel.setActive(true);
  clicks.clear();
  tap({300, 300});
  EXPECT_EQ(clicks, std::vector<std::string>{"hidden"});
}

TEST_F(UiInputTest, AClickNeedsPressAndReleaseOnTheSameButton) {
  button("a", {300, 300});
  button("b", {800, 300});
  runtime.input().pressPointer({300, 300});
  runtime.runFrame(kFrame);
  runtime.input().movePointer({800, 300});
  runtime.runFrame(kFrame);
  runtime.input().releasePointer({800, 300});
  runtime.runFrame(kFrame);
  EXPECT_TRUE(clicks.empty());

  // Press and release within one frame (a quick tap) still clicks, once.
  runtime.input().pressPointer({800, 300});
  runtime.input().releasePointer({800, 300});
  runtime.runFrame(kFrame);
  runtime.runFrame(kFrame);
  EXPECT_EQ(clicks, std::vector<std::string>{"b"});

  // A button that turns greyed while held does not click on release.
  clicks.clear();
  auto* a = engine::hitTest(runtime, {300, 300}).button;
  ASSERT_NE(a, nullptr);
  runtime.input().pressPointer({300, 300});
  runtime.runFrame(kFrame);
  EXPECT_EQ(ui.pressedButton(), a);
  a->interactable = false;
  runtime.input().releasePointer({300, 300});
  runtime.runFrame(kFrame);
  EXPECT_TRUE(clicks.empty());
}

// A press that goes farther than the touch slop (24 canvas pixels) before it is let go is a drag,
// even when it comes back to the button; a finger's few pixels of jitter still tap.
TEST_F(UiInputTest, APressThatTravelsPastTheSlopIsADragNotAClick) {
  struct Case {
    const char* name;
    std::vector<glm::vec2> path;  // after the press at (300, 300), one point a frame; the last is the release
    bool sameFrame;               // the whole path in the frame of the press
    bool clicks;
  };
  const Case cases[] = {
      {"a still tap", {{300, 300}}, false, true},
      {"jitter within the slop", {{308, 305}, {290, 296}, {304, 301}}, false, true},
      {"just at the slop", {{324, 300}, {300, 300}}, false, true},
      {"just past it and back", {{325, 300}, {300, 300}}, false, false},
      {"a swipe that comes back", {{450, 300}, {600, 300}, {380, 300}, {300, 300}}, false, false},
      {"a swipe that comes back within a frame", {{600, 300}, {300, 300}}, true, false},
      {"a swipe up the button", {{300, 380}}, false, false},
  };
  button("a", {300, 300});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    runtime.input().pressPointer({300, 300});
    if (!c.sameFrame) runtime.runFrame(kFrame);
    for (std::size_t i = 0; i + 1 < c.path.size(); ++i) {
      runtime.input().movePointer(c.path[i]);
      if (!c.sameFrame) runtime.runFrame(kFrame);
    }
    runtime.input().releasePointer(c.path.back());
    runtime.runFrame(kFrame);
    EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u);
    EXPECT_EQ(ui.pressedButton(), nullptr);
  }

  // The button stops looking pressed as soon as the press becomes a drag.
  runtime.input().pressPointer({300, 300});
  runtime.runFrame(kFrame);
  EXPECT_NE(ui.pressedButton(), nullptr);
  runtime.input().movePointer({300, 340});
  runtime.runFrame(kFrame);
  EXPECT_EQ(ui.pressedButton(), nullptr);
  runtime.input().releasePointer({300, 300});
  runtime.runFrame(kFrame);
}

TEST_F(UiInputTest, OnlyAnInteractableSliderFollowsThePointer) {
  Object& bar = node("volume", nullptr, {300, 1800}, {400, 40});
  auto& volume = bar.addComponent<engine::Slider>();
  volume.interactable = true;
  std::vector<float> reported;
  volume.onValueChanged = [&](float v) { reported.push_back(v); };
  auto& progress = node("progress", nullptr, {800, 1800}, {400, 40}).addComponent<engine::Slider>();
  progress.setValue(30.0f);

  runtime.input().pressPointer({300, 1800});
  runtime.runFrame(kFrame);
  EXPECT_FLOAT_EQ(volume.value(), 50.0f);
  runtime.input().movePointer({700, 1800});  // past the right end
  runtime.runFrame(kFrame);
  EXPECT_FLOAT_EQ(volume.value(), 100.0f);
  runtime.input().releasePointer({700, 1800});
  runtime.runFrame(kFrame);
  EXPECT_EQ(reported, (std::vector<float>{50.0f, 100.0f}));

  tap({650, 1800});
  EXPECT_FLOAT_EQ(progress.value(), 30.0f);
}

TEST_F(UiInputTest, ATextFieldTakesTypingWhileFocusedAndSubmitsOnReturn) {
  auto& field = node("name", nullptr, {540, 960}, {600, 120}).addComponent<engine::TextInput>();
  field.maxLength = 8;
  std::vector<std::string> submitted;
  field.onSubmit = [&](const std::string& t) { submitted.push_back(t); };

  ui.typeText("ignored");  // nothing has the focus yet
  runtime.runFrame(kFrame);
  EXPECT_EQ(field.text, "");

  tap({540, 960});
  EXPECT_TRUE(field.focused);
  EXPECT_TRUE(ui.wantsTextInput());
  ui.typeText("Zoë");
  ui.typeText("\x01");  // control characters are not text
  runtime.runFrame(kFrame);
  EXPECT_EQ(field.text, "Zoë");
  ui.eraseBackward();  // one character, both bytes of ë
  ui.typeText("ey 12345");
  runtime.runFrame(kFrame);
  EXPECT_EQ(field.text, "Zoey 123");  // cut at eight bytes

  runtime.input().pressKey(engine::Key::Return);
  runtime.runFrame(kFrame);
  EXPECT_EQ(submitted, std::vector<std::string>{"Zoey 123"});

  tap({100, 100});
  EXPECT_FALSE(field.focused);
  EXPECT_FALSE(ui.wantsTextInput());
}

}  // namespace
