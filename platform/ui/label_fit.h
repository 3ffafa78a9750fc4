#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/ui/text/text_layout.h"
#include "platform/ui/widgets.h"

namespace engine {

// How a text is to be set in a box: the size it asks for, whether it may wrap at the box's
// width and shrink when it still does not fit.
struct FitSpec {
  float fontSize = 48.0f;
  // The largest size to set it at, below fontSize for a label of a size group (the shrink floor
  // stays that of fontSize); 0: fontSize.
  float largest = 0.0f;
  bool bold = false;
  bool wrap = true;
  bool shrink = true;
  std::string language;
  float lineSpacing = 1.0f;
  glm::vec2 box{0.0f};
  bool operator==(const FitSpec&) const = default;
};

struct TextFit {
  text::TextLayout layout;
  // The layout lies within the box and no word had to be cut to get it there.
  bool fits = true;
};

// The smallest size a text shrinks to: 60% of the size it asks for, so that a caption keeps its
// rank among its neighbours, but never below 24 pixels (about 9 points on a phone held upright),
// nor above the size itself.
float shrinkFloor(float fontSize);

// Letters that run up to the edge of their box look cramped, a large title most of all: a text
// keeps a fifth of its size clear on either side of its box, in whole pixels.
float sideMargin(float pixelSize);

// Where a line laid out at `pixelSize` begins between `left` and `right`, clear of the side
// margin: Start is the left edge for a left-to-right paragraph and the right edge for a
// right-to-left one.
float lineStart(const text::TextLine& line, float left, float right, float pixelSize, TextAlign align);

// The layout a player sees, its lines within the box less the side margins. Wrapping comes first: a text that fits at
// its own size, on as many lines as it needs, keeps that size. Otherwise, when it may shrink, it takes the largest
// whole pixel size from the floor up that fits; a text that fits at no size down to the floor is set at the floor and
// does not fit. A word cut in two counts as not fitting, so a long word shrinks rather than breaks.
TextFit fitText(std::string_view text, const FitSpec& spec);
// The same into `fit`, whose layout keeps its capacity: a label whose text changes allocates nothing.
void fitText(std::string_view text, const FitSpec& spec, TextFit& fit);

// A label's spec in a box of that size: its own language, else the display language.
FitSpec labelFitSpec(const Label& label, glm::vec2 box);

}  // namespace engine
