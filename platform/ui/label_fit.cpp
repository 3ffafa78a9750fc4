/*
 * Chooses the whole pixel size at which a text is set in a box and keeps the layout made at that
 * size. fitText tries the full size, then the shrink floor, then searches between them, measuring
 * each candidate through layoutAt. layoutAt and lineStart use the same sideMargin, so the room
 * reserved while measuring is the room left clear when lines are placed.
 */
#include "platform/ui/label_fit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/text/text_language.h"
#include "platform/ui/widgets.h"

namespace engine {
namespace {

constexpr float kFloorShare = 0.6f;
constexpr float kMarginShare = 0.2f;
constexpr float kFloorPixels = 24.0f;
// Glyph positions are fractional; a hair over the edge does not show.
constexpr float kTolerance = 0.5f;

int wholePixels(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Lays the text out at that size into `layout`; true when it fits.
bool layoutAt(std::string_view text, const FitSpec& spec, int pixels, text::TextLayout& layout) {
  text::TextStyle style;
  style.pixelSize = static_cast<float>(pixels);
  style.bold = spec.bold;
  style.language = spec.language;
  style.lineSpacing = spec.lineSpacing;
  const float room = spec.box.x - 2.0f * sideMargin(static_cast<float>(pixels));
  // The minimum of 1 keeps a very narrow box from giving 0, the value used for text that does not
  // wrap.
  style.maxWidth = spec.wrap && spec.box.x > 0.0f ? std::max(room, 1.0f) : 0.0f;
  text::layoutText(text, style, layout);
  return layout.width <= room + kTolerance && layout.height <= spec.box.y + kTolerance && !layout.cutWords;
}

}  // namespace

float shrinkFloor(float fontSize) {
  // 48 gives ceil(28.8) = 29, 30 is held at 24, and 20 stays 20.
  return std::min(static_cast<float>(wholePixels(fontSize)), std::max(std::ceil(fontSize * kFloorShare), kFloorPixels));
}

float sideMargin(float pixelSize) { return std::round(pixelSize * kMarginShare); }

float lineStart(const text::TextLine& line, float left, float right, float pixelSize, TextAlign align) {
  if (align == TextAlign::Start) align = line.rightToLeft ? TextAlign::Right : TextAlign::Left;
  const float margin = sideMargin(pixelSize);
  if (align == TextAlign::Left) return left + margin;
  if (align == TextAlign::Right) return right - margin - line.width;
  return (left + right - line.width) * 0.5f;
}

TextFit fitText(std::string_view text, const FitSpec& spec) {
  TextFit fit;
  fitText(text, spec, fit);
  return fit;
}

void fitText(std::string_view text, const FitSpec& spec, TextFit& fit) {
  const float own = spec.largest > 0.0f ? std::min(spec.largest, spec.fontSize) : spec.fontSize;
  const int full = wholePixels(own);
  fit.fits = layoutAt(text, spec, full, fit.layout);
  if (text.empty()) fit.fits = true;
  const bool hasBox = spec.box.x > 0.0f && spec.box.y > 0.0f;
  if (fit.fits || !spec.shrink || !hasBox) return;
  int low = wholePixels(shrinkFloor(spec.fontSize));
  // The floor follows fontSize, not the capped size: with fontSize 48 and largest 28 the floor is
  // 29, so the text stays at 28.
  if (low >= full) return;
  fit.fits = layoutAt(text, spec, low, fit.layout);
  if (!fit.fits) return;
  // A smaller size never needs more room, so the largest size that fits is found by binary search.
  thread_local text::TextLayout tried;
  int high = full - 1;
  while (low < high) {
    // Rounding up keeps middle above low, so the loop ends: 29 and 47 give 38, and if that fits,
    // 43 comes next.
    const int middle = (low + high + 1) / 2;
    if (layoutAt(text, spec, middle, tried)) {
      // fit.layout holds the layout for `low` throughout, so no final pass is needed.
      std::swap(fit.layout, tried);
      low = middle;
    } else {
      high = middle - 1;
    }
  }
}

FitSpec labelFitSpec(const Label& label, glm::vec2 box) {
  FitSpec spec;
  spec.fontSize = label.fontSize();
  spec.bold = label.bold;
  spec.wrap = label.wrap;
  spec.shrink = label.shrinkToFit;
  spec.language = label.language.empty() ? textLanguage() : label.language;
  spec.lineSpacing = label.lineSpacing;
  spec.box = box;
  return spec;
}

}  // namespace engine
