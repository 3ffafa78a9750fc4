#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <string>

namespace engine::text {

// The Noto families the game's texts need, one per script group. On the desktop each is asked of
// fontconfig by its family name: a plain "sans" match for Hebrew or Arabic would give a face
// without them. Built with RINGFALL_BUNDLED_FONTS (the browser, the phone) each is the file that
// bundled_faces.h names for it among the assets, and fontconfig is not used.
enum class FontFamily : std::uint8_t {
  Sans,
  Arabic,
  Hebrew,
  Thai,
  Devanagari,
  CjkJapanese,
  CjkKorean,
  CjkSimplified,
  CjkTraditional,
  Count
};

const char* familyName(FontFamily family);

struct FontFace {
  FT_Face face = nullptr;
  FontFamily family = FontFamily::Sans;
  bool bold = false;
  std::string file;
  int index = 0;
  // False when the family was missing and another face stands in for it.
  bool exact = true;
};

// Opens faces on first use and keeps them for the life of the process (the large CJK collection
// is opened only when a text needs one of its faces).
class FontCatalog {
 public:
  static FontCatalog& instance();
  FontCatalog(const FontCatalog&) = delete;
  FontCatalog& operator=(const FontCatalog&) = delete;

  // The family's face; a missing family is logged once and falls back to Noto Sans, then (on the
  // desktop) to fontconfig's default sans face. Null only when no face at all can be opened.
  const FontFace* face(FontFamily family, bool bold);
  bool isLoaded(FontFamily family, bool bold) const;
  int loadedCount() const;
  FT_Library library() const { return library_; }

 private:
  FontCatalog();
  ~FontCatalog();
  const FontFace* open(FontFamily family, bool bold);

  FT_Library library_ = nullptr;
  struct Slot {
    bool tried = false;
    const FontFace* face = nullptr;
  };
  std::array<std::array<Slot, 2>, static_cast<std::size_t>(FontFamily::Count)> slots_{};
  std::array<FontFace, static_cast<std::size_t>(FontFamily::Count) * 2 + 1> storage_{};
  std::size_t used_ = 0;
  FontFace* defaultFace_ = nullptr;
  bool defaultTried_ = false;
};

}  // namespace engine::text
