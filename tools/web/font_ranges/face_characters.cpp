/*
 * Sorts characters into one set per bundled face. Texts are split into paragraphs and go through
 * the game's own face assignment; ranges are tested glyph by glyph against a family's faces. Both
 * paths end in `add`, which matches family and weight to a bundled face, whose position is also
 * the index of its set.
 */
#include "tools/web/font_ranges/face_characters.h"

#include <algorithm>
#include <string>

#include "platform/ui/text/bundled_faces.h"
#include "platform/ui/text/script_fonts.h"
#include "platform/ui/text/utf8.h"

using engine::text::bundledFaces;
using engine::text::CodePoint;
using engine::text::FaceRun;
using engine::text::FontCatalog;
using engine::text::FontFace;
using engine::text::FontFamily;

FaceCharacters::FaceCharacters() : sets_(bundledFaces().size()) {}

void FaceCharacters::add(const FontFace& face, char32_t c) {
  const auto faces = bundledFaces();
  const auto it = std::find_if(faces.begin(), faces.end(), [&](const engine::text::BundledFace& bundled) {
    return bundled.family == face.family && bundled.bold == face.bold;
  });
  // A face outside the bundle has no set, so its characters are dropped.
  if (it != faces.end()) sets_[static_cast<std::size_t>(it - faces.begin())].insert(c);
}

// As the layout sees the text: malformed bytes replaced, carriage returns dropped, one paragraph
// a line, each paragraph's characters given their faces on their own.
void FaceCharacters::addText(std::string_view raw, std::string_view language) {
  std::string text = engine::text::sanitizeUtf8(raw);
  std::erase(text, '\r');
  const std::vector<CodePoint> chars = engine::text::decodeUtf8(text);
  // Chosen once from the whole text, so all its paragraphs share one CJK family.
  const FontFamily cjk = engine::text::cjkFamilyFor(language, chars);
  for (bool bold : {false, true}) {
    std::size_t first = 0;
    // `<=` lets an empty last paragraph through: "a\n" gives "a", then an empty one at 2, and
    // stops at 3.
    while (first <= chars.size()) {
      std::size_t last = first;
      while (last < chars.size() && chars[last].value != '\n') ++last;
      const std::size_t end = last < chars.size() ? chars[last].offset : text.size();
      addParagraph(std::vector<CodePoint>(chars.begin() + static_cast<std::ptrdiff_t>(first),
                                          chars.begin() + static_cast<std::ptrdiff_t>(last)),
                   end, bold, cjk);
      first = last + 1;
    }
  }
}

// `end` is the paragraph's end in the text; its characters' offsets are still the text's.
void FaceCharacters::addParagraph(std::vector<CodePoint> paragraph, std::size_t end, bool bold, FontFamily cjk) {
  const std::size_t start = paragraph.empty() ? end : paragraph.front().offset;
  // Offsets become relative to the paragraph, to match the length passed to `assignFaces` and the
  // runs compared below.
  for (CodePoint& cp : paragraph) cp.offset -= start;
  const std::vector<FaceRun> runs = engine::text::assignFaces(paragraph, end - start, bold, cjk);
  for (const CodePoint& cp : paragraph) {
    const auto run = std::find_if(runs.begin(), runs.end(), [&](const FaceRun& r) {
      return cp.offset >= r.start && cp.offset < r.start + r.length;
    });
    if (run != runs.end() && run->face) add(*run->face, cp.value);
  }
}

void FaceCharacters::addRange(FontFamily family, char32_t first, char32_t last) {
  for (bool bold : {false, true}) {
    const FontFace* face = FontCatalog::instance().face(family, bold);
    if (!face) continue;
    for (char32_t c = first; c <= last; ++c) {
      // Characters the face lacks are left out, so a range may span unassigned code points.
      if (engine::text::hasGlyph(*face, c)) add(*face, c);
    }
  }
}
