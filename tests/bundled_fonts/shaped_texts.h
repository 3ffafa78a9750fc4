#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bundled_fonts_testing {

// Each text of the language's column in both of the game's tables, laid out as a label sets it
// (48 pixels, regular and bold, in that language), one line per text and weight:
// "expp 12 bold: face advance x y, ..." with the glyphs' advances and offsets in 1/64 pixel and
// the family of the face that drew them. Glyph numbers are left out: a cut face numbers its
// glyphs anew.
std::vector<std::string> shapedTexts(std::string_view language);

}  // namespace bundled_fonts_testing
