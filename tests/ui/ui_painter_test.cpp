#include "platform/ui/ui_painter.h"

#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/ui/label_fit.h"
#include "platform/ui/rect.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"

namespace {

using engine::Object;
using engine::Runtime;
using engine::UiQuadKind;

class UiPainterTest : public ::testing::Test {
 protected:
  UiPainterTest() : painter(atlas) {}

  // With the anchor at {0, 0} the offset is simply the centre: {540, 960} with size {560, 80}
  // spans x 260 to 820 and y 920 to 1000.
  Object& node(glm::vec2 centre, glm::vec2 size, Object* parent = nullptr) {
    Object& o = runtime.createObject("ui", parent);
    auto& rect = o.addComponent<engine::UiRect>();
    rect.anchor = {0.0f, 0.0f};
    rect.offset = centre;
    rect.size = size;
    return o;
  }
  engine::UiDrawList paint() {
    engine::UiDrawList list;
    painter.build(runtime, nullptr, 1.0f, list);
    return list;
  }

  Runtime runtime;
  // Must stay declared before painter: members are constructed in declaration order, and the
  // painter's constructor takes the atlas.
  engine::text::GlyphAtlas atlas{1024};
  engine::UiPainter painter;
};

// The level run sets its labels every frame; only a new text may cost a new layout.
TEST_F(UiPainterTest, ALabelIsLaidOutAgainOnlyWhenItsTextChanges) {
  auto& score = node({540, 1600}, {600, 200}).addComponent<engine::Label>();
  score.setText("120");
  paint();
  // Read after the first paint, which has to lay the text out once. The counter is not tied to
  // this painter, so the test compares against this value and not a fixed number.
  const auto before = engine::text::layoutsMade();
  for (int frame = 0; frame < 30; ++frame) {
    score.setText("120");
    paint();
  }
  EXPECT_EQ(engine::text::layoutsMade(), before);
  score.setText("121");
  // The letters in the label's own colour (a light label also gets its shadow's).
  const auto glyphs = [&](const engine::UiDrawList& l) {
    return std::count_if(l.quads.begin(), l.quads.end(),
                         [&](const auto& q) { return q.kind == UiQuadKind::Glyph && q.color == score.color; });
  };
  const auto list = paint();
  EXPECT_EQ(engine::text::layoutsMade(), before + 1);
  // One quad per character, so the repeated '1' in "121" counts twice.
  EXPECT_EQ(glyphs(list), 3);
}

TEST_F(UiPainterTest, TextShrinksToStayInsideItsBox) {
  auto& label = node({540, 960}, {560, 80}).addComponent<engine::Label>();
  label.setFontSize(72.0f);
  label.wrap = false;
  label.setText("Höchstpunktzahl erreicht");
  const auto list = paint();
  ASSERT_FALSE(list.quads.empty());
  for (const auto& q : list.quads) {
    // Glyph quads may reach two units past the box, so x runs from 258 to 822 and y from 918 to
    // 1002.
    EXPECT_GE(q.min.x, 540.0f - 280.0f - 2.0f);
    EXPECT_LE(q.max.x, 540.0f + 280.0f + 2.0f);
    EXPECT_GE(q.min.y, 960.0f - 40.0f - 2.0f);
    EXPECT_LE(q.max.y, 960.0f + 40.0f + 2.0f);
  }
}

// What the painter draws is the layout the shared fitting rule picks, so a check of the rule
// sees what the player sees: here a caption too long for its box even at the floor.
TEST_F(UiPainterTest, ALabelIsDrawnAtTheSizeTheFittingRulePicks) {
  auto& label = node({540, 960}, {360, 80}).addComponent<engine::Label>();
  label.setFontSize(72.0f);
  label.wrap = false;
  label.setText("Höchstpunktzahl erreicht");
  // The size given here must match the one passed to node() above, or the rule and the painter
  // would fit the text to different boxes.
  const engine::TextFit fit = engine::fitText(label.text(), engine::labelFitSpec(label, {360.0f, 80.0f}));
  EXPECT_FALSE(fit.fits);
  EXPECT_EQ(fit.layout.pixelSize, engine::shrinkFloor(72.0f));
  // The bounds start reversed so that the first matching quad sets both. If none matched, the
  // difference would be hugely negative and the checks below would fail.
  float left = 1e9f, right = -1e9f;
  // Naming the data member directly in the loop header keeps the temporary list alive until the
  // loop ends.
  for (const auto& q : paint().quads) {
    if (q.kind != UiQuadKind::Glyph || q.color != label.color) continue;
    left = std::min(left, q.min.x);
    right = std::max(right, q.max.x);
  }
  EXPECT_NEAR(right - left, fit.layout.width, fit.layout.pixelSize * 0.2f);
  EXPECT_GT(right - left, 360.0f);
}

TEST_F(UiPainterTest, AButtonThatCannotBePressedIsGreyedWithItsCaption) {
  const glm::vec4 orange{1.0f, 0.6f, 0.1f, 1.0f};
  Object& on = node({300, 300}, {300, 160});
  on.addComponent<engine::Image>().color = orange;
  on.addComponent<engine::Button>();
  Object& off = node({800, 300}, {300, 160});
  off.addComponent<engine::Image>().color = orange;
  off.addComponent<engine::Button>().interactable = false;
  for (Object* b : {&on, &off}) {
    Object& caption = runtime.createObject("caption", b);
    caption.addComponent<engine::UiRect>().stretch = true;
    caption.addComponent<engine::Label>().setText("Go");
  }
  const auto list = paint();
  // These point into list.quads, so list has to stay alive and unchanged until the last check.
  const engine::UiQuad* faces[2] = {nullptr, nullptr};
  float captionAlpha[2] = {0.0f, 0.0f};
  for (const auto& q : list.quads) {
    // The buttons span x 150 to 450 and 650 to 950, so 540 separates them: 0 is the live one, 1
    // the greyed one.
    const int which = q.min.x > 540.0f ? 1 : 0;
    if (q.kind == UiQuadKind::Shape) faces[which] = &q;
    if (q.kind == UiQuadKind::Glyph) captionAlpha[which] = q.color.a;
  }
  ASSERT_TRUE(faces[0] && faces[1]);
  EXPECT_EQ(faces[0]->color, orange);
  EXPECT_NEAR(faces[1]->color.r, faces[1]->color.b, 1e-4f);  // grey: no hue left
  EXPECT_LT(faces[1]->color.a, 0.7f);
  // Both captions are set up alike, so the lower alpha must come from the button above them.
  EXPECT_LT(captionAlpha[1], captionAlpha[0]);
}

// The extent of the glyphs drawn for a label in its own colour (white, unless set).
struct Extent {
  float left = 1e9f, right = -1e9f, tallest = 0.0f;
};
Extent extentIn(const engine::UiDrawList& list, float bottom, float top) {
  Extent e;
  for (const auto& q : list.quads) {
    if (q.kind != UiQuadKind::Glyph || q.color != glm::vec4(1.0f) || q.min.y < bottom || q.max.y > top) continue;
    e.left = std::min(e.left, q.min.x);
    e.right = std::max(e.right, q.max.x);
    e.tallest = std::max(e.tallest, q.max.y - q.min.y);
  }
  return e;
}

// The captions of a row of buttons that share a size group come out at one size, the size the
// longest needs; the same row without a group lets the long one shrink on its own.
TEST_F(UiPainterTest, CaptionsOfOneSizeGroupAreDrawnAtOneSize) {
  const char* captions[] = {"GO", "MAIN MENU AND MORE", "HELP"};
  const float rows[] = {400.0f, 1400.0f};
  for (float y : rows) {
    for (int i = 0; i < 3; ++i) {
      auto& label = node({240.0f + 300.0f * static_cast<float>(i), y}, {280, 120}).addComponent<engine::Label>();
      label.setFontSize(54.0f);
      label.wrap = false;
      label.setText(captions[i]);
      label.shadowColor = glm::vec4(0.0f);
      if (y > 1000.0f) label.sizeGroup = "pause row";
    }
  }
  const auto list = paint();
  const auto heightOf = [&](int i, float y) {
    const float x = 240.0f + 300.0f * static_cast<float>(i);
    Extent e;
    for (const auto& q : list.quads) {
      if (q.kind != UiQuadKind::Glyph || std::abs((q.min.y + q.max.y) * 0.5f - y) > 60.0f) continue;
      if (q.min.x < x - 140.0f || q.max.x > x + 140.0f) continue;
      e.tallest = std::max(e.tallest, q.max.y - q.min.y);
    }
    return e.tallest;
  };
  EXPECT_LT(heightOf(1, 400.0f), heightOf(0, 400.0f) - 5.0f);
  EXPECT_NEAR(heightOf(0, 1400.0f), heightOf(1, 1400.0f), 0.75f);
  EXPECT_NEAR(heightOf(2, 1400.0f), heightOf(1, 1400.0f), 0.75f);
  EXPECT_NEAR(heightOf(1, 1400.0f), heightOf(1, 400.0f), 0.75f);
}

// A paragraph aligned to its start begins at the edge its script reads from, clear of the side
// margin: an English one at the left of its box, an Arabic one at the right.
TEST_F(UiPainterTest, StartAlignedParagraphsBeginAtTheEdgeTheyAreReadFrom) {
  struct Case {
    std::string text;
    std::string language;
    float y;
    bool fromTheRight;
  };
  const Case cases[] = {
      {"Drag sideways to turn the tower.", "en", 400.0f, false},
      {"اسحب إصبعك لتدوير البرج", "ar", 1000.0f, true},
      {"גררו הצידה כדי לסובב", "he", 1600.0f, true},
  };
  for (const Case& c : cases) {
    auto& label = node({540, c.y}, {820, 200}).addComponent<engine::Label>();
    label.setFontSize(46.0f);
    label.language = c.language;
    label.align = engine::TextAlign::Start;
    label.shadowColor = glm::vec4(0.0f);
    label.setText(c.text);
  }
  const auto list = paint();
  const float margin = std::round(46.0f / 5.0f);
  for (const Case& c : cases) {
    const Extent e = extentIn(list, c.y - 100.0f, c.y + 100.0f);
    ASSERT_LT(e.left, e.right) << c.language;
    const float edgeGap = c.fromTheRight ? 950.0f - margin - e.right : e.left - (130.0f + margin);
    EXPECT_NEAR(edgeGap, 0.0f, 6.0f) << c.language;
    const float otherGap = c.fromTheRight ? e.left - 130.0f : 950.0f - e.right;
    EXPECT_GT(otherGap, 60.0f) << c.language;
  }
}

}  // namespace
