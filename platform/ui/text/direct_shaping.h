#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/text/font_catalog.h"
#include "platform/ui/text/text_layout.h"

namespace engine::text {

// libraqm builds and drops its whole state (bidi analysis, HarfBuzz font, face and shape plan) on
// every call. A line that needs none of that, left-to-right text of one script in one face, is
// shaped here through a buffer and fonts kept for the life of the thread, with the same settings
// libraqm uses, so that its glyphs are the ones libraqm gives and a label that changes every
// frame allocates nothing.

// Whether the line can skip libraqm: printable ASCII, Latin-1 and Latin Extended-A only, which
// bidi, mark positioning and the removal of default-ignorables leave as they are.
bool shapesDirectly(std::string_view line);

// Shapes a line that shapesDirectly() accepts in `face` at the face's current size into `out`
// (cleared first) and its width: pen positions from the line's left end, clusters as byte offsets
// plus `base`.
// False, with nothing shaped, when no font could be kept for the face.
bool shapeDirectly(std::string_view line, const FontFace& face, std::string_view languageTag, std::size_t base,
                   std::vector<PositionedGlyph>& out, float& width);

// Tests compare both ways: off sends every line through libraqm.
void setDirectShaping(bool enabled);
bool directShapingEnabled();
// Lines shaped directly since the process started.
std::uint64_t directShapesMade();

}  // namespace engine::text
