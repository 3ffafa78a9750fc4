#pragma once

#include <cstddef>
#include <set>
#include <string_view>
#include <vector>

#include "platform/ui/text/font_catalog.h"
#include "platform/ui/text/utf8.h"

// The characters each bundled face must hold, in the order of engine::text::bundledFaces(). The
// faces are those the catalog opens on this machine, the whole Debian fonts the bundle is cut from.
class FaceCharacters {
 public:
  FaceCharacters();

  // Each character of the text goes to the face the game sets it in, regular and bold.
  void addText(std::string_view text, std::string_view language);
  // The characters from `first` to `last` that the family's whole faces hold.
  void addRange(engine::text::FontFamily family, char32_t first, char32_t last);

  const std::set<char32_t>& of(std::size_t face) const { return sets_[face]; }

 private:
  void addParagraph(std::vector<engine::text::CodePoint> paragraph, std::size_t end, bool bold,
                    engine::text::FontFamily cjk);
  void add(const engine::text::FontFace& face, char32_t c);

  std::vector<std::set<char32_t>> sets_;
};
