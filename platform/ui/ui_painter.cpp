/*
 * Builds the frame's quad list from the UI nodes, in the order they are to be drawn. Each build
 * collects the nodes, settles the shared size of grouped labels, then paints node by node; the
 * shape and text helpers append to the same list. Text layouts live in a cache keyed by object and
 * slot, marked with the frame that last used them and dropped once a frame passes without use.
 * Glyphs come from an atlas that may restart while painting, which is why the list can be built
 * twice. Canvas y points up, so lower edges are at min.y.
 */
#include "platform/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/ui/text/text_language.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_style.h"

namespace engine {
namespace {

// Under light text that names no shadow of its own.
constexpr glm::vec4 kAutoShadow{0.05f, 0.03f, 0.12f, 0.28f};

glm::vec2 sizeOf(const UiRect::Box& b) { return b.max - b.min; }

// Grey wins over pressed, so a greyed button never shows the pressed colour.
glm::vec4 faceColor(glm::vec4 color, bool greyed, bool pressed) {
  if (greyed) return ui_style::greyed(color);
  return pressed ? ui_style::pressed(color) : color;
}

}  // namespace

void UiPainter::build(Runtime& runtime, const UiInput* input, float displayScale, UiDrawList& out) {
  ++frame_;
  // The floor keeps the scale above zero, since addText divides by it.
  scale_ = std::max(displayScale, 0.05f);
  collectUiNodes(runtime, nodes_);
  sizeGroups();
  const double now = runtime.time().unscaledTime();
  // A full atlas starts over in the middle of a frame; the quads made before that point at
  // glyphs that are gone, so the frame is built again against the fresh atlas.
  for (int attempt = 0; attempt < 2; ++attempt) {
    out.clear();
    // If the generation is the same after painting, every texture coordinate in the list belongs
    // to the current atlas and no second pass is needed.
    const std::uint64_t generation = atlas_.generation();
    for (const UiNode& node : nodes_) paint(node, input, now, out);
    if (atlas_.generation() == generation) break;
  }
  // Runs after painting, when no layout reference is in use any more. A label hidden for one frame
  // loses its entry and is fitted again when it returns.
  std::erase_if(cache_, [this](const auto& entry) { return entry.second.seen != frame_; });
}

// Each grouped label is fitted on its own first (kept in a cache slot of its own), so that the
// group's size is known before any member is drawn.
void UiPainter::sizeGroups() {
  groups_.clear();
  for (const UiNode& node : nodes_) {
    const Label* label = node.label;
    if (!label || !label->enabled() || label->sizeGroup.empty() || label->text().empty()) continue;
    TextKey key;
    key.revision = label->revision();
    key.spec = labelFitSpec(*label, sizeOf(node.box));
    // Slot 2 holds this measuring fit, slot 0 the label as drawn and slot 1 a field's text. The
    // first two have different specs, so in one shared slot they would push each other out and be
    // fitted again every frame.
    groups_.add(label->sizeGroup, layoutFor({node.object->handle(), 2}, key, label->text()).pixelSize);
  }
}

void UiPainter::addShape(UiDrawList& out, UiRect::Box box, glm::vec4 color, float radius, float softness) const {
  if (color.a <= 0.0f || box.max.x <= box.min.x || box.max.y <= box.min.y) return;
  UiQuad q;
  q.kind = UiQuadKind::Shape;
  q.min = box.min;
  q.max = box.max;
  q.color = color;
  // At most half the shorter side: a 200 by 40 box asked for a radius of 50 gets 20, a full round
  // end.
  q.radius = std::clamp(radius, 0.0f, std::min(box.max.x - box.min.x, box.max.y - box.min.y) * 0.5f);
  q.softness = softness;
  out.quads.push_back(std::move(q));
}

void UiPainter::paint(const UiNode& node, const UiInput* input, double now, UiDrawList& out) {
  const bool pressed = input && node.button && input->pressedButton() == node.button && !node.greyed;
  if (Image* image = node.image; image && image->enabled()) {
    const bool isFace = node.ownButton != nullptr;
    // Only an image on the button's own node takes the pressed colour; one elsewhere in the button
    // keeps its colour.
    const glm::vec4 color = faceColor(image->color, node.greyed, pressed && isFace);
    if (image->shadow > 0.0f && !node.greyed) {
      UiRect::Box s = node.box;
      // The one shadow value sets both blur and drop: 20 gives a softness of 20 and moves the
      // shape 7 units down.
      s.min.y -= image->shadow * 0.35f;
      s.max.y -= image->shadow * 0.35f;
      addShape(out, s, {0.0f, 0.0f, 0.0f, ui_style::kShadowAlpha * color.a}, image->cornerRadius, image->shadow);
    }
    if (image->picture) {
      UiQuad q;
      q.kind = UiQuadKind::Picture;
      q.min = node.box.min;
      q.max = node.box.max;
      q.color = color;
      q.picture = image->picture;
      out.quads.push_back(std::move(q));
    } else {
      addShape(out, node.box, color, image->cornerRadius);
    }
  } else if (Button* button = node.ownButton; button && button->enabled()) {
    // A face of its own: a darker lip under a rounded top, pushed down while pressed.
    const glm::vec4 color = faceColor(button->color, node.greyed, pressed);
    const float lip = ui_style::kButtonLip;
    // With a lip of 10, a press sinks the face by 6: its lower edge goes from 10 to 4 above the
    // box's bottom, and its top from the box's top to 6 below it. The base stays put.
    const float sink = pressed ? lip * 0.6f : 0.0f;
    const UiRect::Box base{node.box.min, {node.box.max.x, node.box.max.y - lip}};
    const UiRect::Box face{{node.box.min.x, node.box.min.y + lip - sink}, {node.box.max.x, node.box.max.y - sink}};
    addShape(out, base, {glm::vec3(color) * 0.62f, color.a}, button->cornerRadius);
    addShape(out, face, color, button->cornerRadius);
  }
  // These are separate tests, not branches of the one above, so one node can have a face with a
  // slider, field or label drawn over it.
  if (Slider* slider = node.slider; slider && slider->enabled()) addSlider(node, *slider, out);
  if (TextInput* field = node.input; field && field->enabled()) addField(node, *field, now, out);
  if (Label* label = node.label; label && label->enabled()) addLabel(node, *label, out);
}

void UiPainter::addSlider(const UiNode& node, const Slider& slider, UiDrawList& out) const {
  const UiRect::Box box = node.box;
  const float height = box.max.y - box.min.y;
  const float radius = height * 0.5f;
  glm::vec4 back = slider.backColor, fill = slider.fillColor;
  if (node.greyed) {
    back = ui_style::greyed(back);
    fill = ui_style::greyed(fill);
  }
  addShape(out, box, back, radius);
  const float t = std::clamp(slider.normalized(), 0.0f, 1.0f);
  if (t > 0.0f) {
    // The fill keeps its round ends; a sliver of progress shows as a small dot, not nothing.
    const float inset = std::min(height * 0.12f, 6.0f);
    UiRect::Box f{box.min + inset, box.max - inset};
    const float full = f.max.x - f.min.x;
    // Never narrower than it is high. In a 300 by 20 bar the inset is 2.4 and the fill 15.2 high,
    // so 1% gives a 15.2-wide dot instead of a 3-wide sliver.
    f.max.x = f.min.x + std::max(full * t, f.max.y - f.min.y);
    addShape(out, f, fill, (f.max.y - f.min.y) * 0.5f);
  }
  if (slider.showHandle) {
    // Measured on the whole bar, not the inset fill, so at 0 and 1 the handle is centred on the
    // bar's ends and sticks out past them.
    const float x = box.min.x + (box.max.x - box.min.x) * t;
    const float r = height * 0.9f;
    const glm::vec2 c(x, (box.min.y + box.max.y) * 0.5f);
    addShape(out, {c - r - glm::vec2(0, 3), c + r - glm::vec2(0, 3)}, {0, 0, 0, 0.3f}, r, 8.0f);
    addShape(out, {c - r, c + r}, node.greyed ? ui_style::greyed(glm::vec4(1)) : glm::vec4(1), r);
  }
}

// The text itself is not compared, so the key must change whenever it does: labels bring their
// revision, fields the text. The returned reference survives other insertions into the map, but a
// new fit under the same id overwrites what it refers to.
const text::TextLayout& UiPainter::layoutFor(CacheId id, const TextKey& key, std::string_view textToSet) {
  CachedText& entry = cache_[id];
  entry.seen = frame_;
  // The size test catches a new entry, whose default key could equal the one asked for although
  // nothing has been fitted yet.
  if (entry.key == key && entry.fit.layout.pixelSize > 0.0f) return entry.fit.layout;
  entry.key = key;
  fitText(textToSet, key.spec, entry.fit);
  return entry.fit.layout;
}

float UiPainter::addText(const text::TextLayout& layout, UiRect::Box box, TextAlign align, glm::vec4 color,
                         glm::vec2 offset, UiDrawList& out) {
  if (color.a <= 0.0f || layout.lines.empty()) return box.min.x;
  // Glyphs are rasterised at a whole pixel size, and toCanvas makes up the difference. Size 30 at
  // scale 1.25 is 37.5, so 38 is used and each bitmap pixel covers about 0.79 canvas units. Size
  // 300 at scale 2 stops at 320 and is stretched.
  const int raster = std::clamp(static_cast<int>(std::lround(layout.pixelSize * scale_)), 4, 320);
  const float toCanvas = layout.pixelSize / static_cast<float>(raster);
  const float pixel = 1.0f / scale_;
  // Rounds to the screen's pixel grid: at scale 2 a pixel is 0.5 units, so 10.3 becomes 10.5.
  const auto snap = [&](float v) { return std::round(v / pixel) * pixel; };
  // Starts at the top edge of the text block, centred in the box, and moves down by one line
  // height per line.
  float y = (box.min.y + box.max.y) * 0.5f + layout.height * 0.5f + offset.y;
  float lastRight = box.min.x;
  for (const text::TextLine& line : layout.lines) {
    // Extra line spacing is shared above and below the letters.
    const float baseline = y - (line.height - (line.ascent + line.descent)) * 0.5f - line.ascent;
    const float x = lineStart(line, box.min.x, box.max.x, layout.pixelSize, align) + offset.x;
    for (const text::PositionedGlyph& g : line.glyphs) {
      if (!g.face) continue;
      // This call may restart the atlas, which build() notices by the generation.
      const text::AtlasGlyph& a = atlas_.glyph(*g.face, g.index, raster);
      if (a.empty) continue;
      UiQuad q;
      q.kind = UiQuadKind::Glyph;
      q.min.x = snap(x + g.position.x + a.bearing.x * toCanvas);
      q.max.y = snap(baseline + g.position.y + a.bearing.y * toCanvas);
      // Only the left and top edges are snapped; the others follow from the bitmap's size, so
      // rounding never stretches a glyph.
      q.max.x = q.min.x + a.size.x * toCanvas;
      q.min.y = q.max.y - a.size.y * toCanvas;
      q.uvMin = a.uvMin;
      q.uvMax = a.uvMax;
      q.color = color;
      out.quads.push_back(std::move(q));
    }
    lastRight = x + line.width;
    y -= line.height;
  }
  return lastRight;
}

void UiPainter::addLabel(const UiNode& node, const Label& label, UiDrawList& out) {
  if (label.text().empty()) return;
  TextKey key;
  key.revision = label.revision();
  key.spec = labelFitSpec(label, sizeOf(node.box));
  // The group's size is part of the key, so when it changes this label is fitted again.
  key.spec.largest = groups_.sizeFor(label);
  const text::TextLayout& layout = layoutFor({node.object->handle(), 0}, key, label.text());
  glm::vec4 color = label.color;
  if (node.greyed) color.a *= 0.5f;
  // Weighted brightness: white gives 1 and pure yellow 0.886, both light; pure green gives 0.587
  // and gets no automatic shadow.
  const bool light = glm::dot(glm::vec3(color), glm::vec3(0.299f, 0.587f, 0.114f)) > 0.7f;
  glm::vec4 shadow = label.shadowColor.value_or(light ? kAutoShadow : glm::vec4(0.0f));
  if (shadow.a > 0.0f) {
    // The shadow fades with the letters: an alpha of 0.28 under a greyed, otherwise opaque label
    // becomes 0.14.
    shadow.a *= color.a;
    // The default drop grows with the fitted size, 4.5 units at size 100, but is at least 2.
    const glm::vec2 offset = label.shadowOffset.value_or(glm::vec2(0.0f, -std::max(2.0f, layout.pixelSize * 0.045f)));
    addText(layout, node.box, label.align, shadow, offset, out);
  }
  if (label.outlineWidth > 0.0f && label.outlineColor.a > 0.0f) {
    // The letters stamped eight times around their place make the rim.
    const glm::vec4 rim{glm::vec3(label.outlineColor), label.outlineColor.a * color.a};
    // The diagonal steps are shortened by 0.7071 so that all eight stamps lie the same distance
    // from the centre.
    const float w = label.outlineWidth, d = w * 0.7071f;
    for (const glm::vec2 step : {glm::vec2(w, 0.0f), glm::vec2(-w, 0.0f), glm::vec2(0.0f, w), glm::vec2(0.0f, -w),
                                 glm::vec2(d, d), glm::vec2(-d, d), glm::vec2(d, -d), glm::vec2(-d, -d)})
      addText(layout, node.box, label.align, rim, step, out);
  }
  // Drawn last, so the letters cover the shadow and the inner part of the rim.
  addText(layout, node.box, label.align, color, {0.0f, 0.0f}, out);
}

void UiPainter::addField(const UiNode& node, const TextInput& field, double now, UiDrawList& out) {
  const UiRect::Box box = node.box;
  const float height = box.max.y - box.min.y;
  const glm::vec4 frame = field.focused ? glm::vec4(1.0f, 0.78f, 0.25f, 1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 0.18f);
  // The frame is a full box that the inner one then covers, leaving a border 4 units wide.
  addShape(out, box, node.greyed ? ui_style::greyed(frame) : frame, height * 0.3f);
  const UiRect::Box inner{box.min + 4.0f, box.max - 4.0f};
  addShape(out, inner, node.greyed ? ui_style::greyed(field.color) : field.color, height * 0.3f - 4.0f);
  const UiRect::Box textBox{{inner.min.x + ui_style::kFieldPadding, inner.min.y},
                            {inner.max.x - ui_style::kFieldPadding, inner.max.y}};
  const bool empty = field.text.empty();
  const std::string& shown = empty ? field.placeholder : field.text;
  TextKey key;
  // Text and placeholder share a cache slot and are told apart by their characters alone; the
  // paler placeholder colour is applied when drawing.
  key.text = shown;
  key.spec.fontSize = field.fontSize;
  key.spec.wrap = false;
  key.spec.shrink = true;
  key.spec.language = textLanguage();
  key.spec.box = sizeOf(textBox);
  float caretX = textBox.min.x;
  if (!shown.empty()) {
    const text::TextLayout& layout = layoutFor({node.object->handle(), 1}, key, shown);
    glm::vec4 color = field.textColor;
    if (empty) color.a *= 0.45f;
    const float right = addText(layout, textBox, TextAlign::Left, color, {0.0f, 0.0f}, out);
    // With only the placeholder showing, the caret stays at the left edge where typing will begin.
    if (!empty) caretX = right;
  }
  // The caret blinks twice a second while the field has the focus.
  if (field.focused && std::fmod(now, 1.0) < 0.5) {
    // Taken from the field's own font size, so the caret keeps its height when long text is
    // shrunk.
    const float h = field.fontSize * 0.9f;
    const float cy = (box.min.y + box.max.y) * 0.5f;
    addShape(out, {{caretX + 2.0f, cy - h * 0.5f}, {caretX + 2.0f + ui_style::kCaretWidth, cy + h * 0.5f}},
             field.textColor, 1.0f);
  }
}

}  // namespace engine
