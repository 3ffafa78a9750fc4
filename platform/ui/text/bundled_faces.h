#pragma once

#include <span>

#include "platform/ui/text/font_catalog.h"

namespace engine::text {

// One face the browser and the phone carry among their assets, as "fonts/<file>", cut down to the
// characters the game draws with it from the Debian face it comes from.
struct BundledFace {
  FontFamily family;
  bool bold;
  const char* file;    // the cut face's name in the bundle
  const char* source;  // the Debian font file it is cut from
  int sourceIndex;     // the face's index in that file (a collection holds several)
};

// Every family in both weights.
std::span<const BundledFace> bundledFaces();

// The family's face in that weight, or null when the bundle has none.
const BundledFace* bundledFace(FontFamily family, bool bold);

}  // namespace engine::text
