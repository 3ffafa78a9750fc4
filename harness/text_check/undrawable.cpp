#include "harness/text_check/undrawable.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "platform/ui/text/utf8.h"

std::vector<char32_t> undrawableCharacters(std::string_view text, const engine::text::TextLayout& layout) {
  // Glyph clusters count bytes of the text as the layout saw it: broken bytes mended, carriage
  // returns gone.
  std::string shaped = engine::text::sanitizeUtf8(text);
  std::erase(shaped, '\r');
  std::set<std::size_t> missing;
  for (const auto& line : layout.lines) {
    for (const auto& glyph : line.glyphs) {
      if (glyph.index == 0) missing.insert(glyph.cluster);
    }
  }
  std::vector<char32_t> out;
  for (const auto& cp : engine::text::decodeUtf8(shaped)) {
    if (missing.count(cp.offset) && std::find(out.begin(), out.end(), cp.value) == out.end()) out.push_back(cp.value);
  }
  return out;
}

std::string codePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}
