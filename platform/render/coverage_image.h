#pragma once

#include <cstdint>

namespace engine {

// A square image of one coverage byte per pixel that fills up a few rows at a time (the glyph
// atlas). The renderer uploads it whole when its size is new, else only the changed rows.
struct CoverageImage {
  int size = 0;
  const std::uint8_t* pixels = nullptr;
  // Rows changed since the last upload, [dirtyBegin, dirtyEnd); equal when none.
  int dirtyBegin = 0;
  int dirtyEnd = 0;
};

}  // namespace engine
