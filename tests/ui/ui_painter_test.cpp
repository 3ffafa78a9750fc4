/*
 * Builds small widget trees, runs the painter over them and inspects the quads in the resulting
 * draw list. Each paint() call returns a fresh list while the painter and its glyph atlas live on
 * through the test, so layouts can be reused from one call to the next. The tests pick out quads
 * by kind and colour, then compare their bounds, colours or number with what the widgets ask for.
 */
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

}  // namespace
