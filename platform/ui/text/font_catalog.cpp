#include "platform/ui/text/font_catalog.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <cstring>
#include <optional>

#include "platform/core/log.h"

namespace engine::text {
namespace {

constexpr const char* kFamilyNames[] = {
    "Noto Sans",        "Noto Sans Arabic", "Noto Sans Hebrew", "Noto Sans Thai",   "Noto Sans Devanagari",
    "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC",
};
// A family added to the enum without a name here stops the build. The order must follow the enum
// as well, since familyName() indexes by its value.
static_assert(std::size(kFamilyNames) == static_cast<std::size_t>(FontFamily::Count));

struct FontFile {
  std::string path;
  int index = 0;
};

// Asks fontconfig for the family by name and accepts the answer only when it is that family.
// With an empty name it returns the default sans face.
std::optional<FontFile> findFont(const char* family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(*family ? family : "sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // fontconfig answers with its nearest font even when the family is not installed, hence the
  // comparison of names below.
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  bool familyMatches = *family == '\0';
  FcChar8* name = nullptr;
  // A font can carry several family names, so they are tried in turn until one equals the request,
  // ignoring case.
  for (int i = 0; !familyMatches && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    familyMatches = strcasecmp(reinterpret_cast<const char*>(name), family) == 0;
  FcChar8* file = nullptr;
  int index = 0;
  std::optional<FontFile> found;
  if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The path is copied now because `file` points into the match, which is destroyed next.
    found = FontFile{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace

const char* familyName(FontFamily family) { return kFamilyNames[static_cast<std::size_t>(family)]; }

FontCatalog& FontCatalog::instance() {
  static FontCatalog catalog;
  return catalog;
}

FontCatalog::FontCatalog() {
  if (FT_Init_FreeType(&library_) != 0) {
    log::error("text: FreeType could not start; no text will be drawn");
    library_ = nullptr;
  }
  if (!FcInit()) log::error("text: fontconfig could not start");
}

FontCatalog::~FontCatalog() {
  // Faces go before the library that owns them. Slots may share a face, but storage_ holds it
  // once, so it is released once.
  for (std::size_t i = 0; i < used_; ++i) {
    if (storage_[i].face) FT_Done_Face(storage_[i].face);
  }
  if (library_) FT_Done_FreeType(library_);
  FcFini();
}

const FontFace* FontCatalog::face(FontFamily family, bool bold) {
  Slot& slot = slots_[static_cast<std::size_t>(family)][bold ? 1 : 0];
  if (!slot.tried) {
    // Set before opening, so a family that failed is not searched for or logged again.
    slot.tried = true;
    slot.face = open(family, bold);
  }
  return slot.face;
}

// Reads the slot without opening anything, so it is false for a family that face() was not yet
// asked for.
bool FontCatalog::isLoaded(FontFamily family, bool bold) const {
  const Slot& slot = slots_[static_cast<std::size_t>(family)][bold ? 1 : 0];
  return slot.face && slot.face->exact;
}

int FontCatalog::loadedCount() const {
  int count = 0;
  for (std::size_t i = 0; i < used_; ++i) count += storage_[i].face ? 1 : 0;
  return count;
}

// Bold Thai with no Thai font installed goes to regular Thai, which logs the warning and then asks
// for regular Noto Sans. Each step moves to a simpler request, so the calls between open() and
// face() end.
const FontFace* FontCatalog::open(FontFamily family, bool bold) {
  if (!library_) return nullptr;
  const char* name = familyName(family);
  std::optional<FontFile> file = findFont(name, bold);
  // Bold is a wish: a family without a bold face uses its regular one.
  if (!file && bold) return face(family, false);
  if (file) {
    FT_Face ft = nullptr;
    if (FT_New_Face(library_, file->path.c_str(), file->index, &ft) == 0) {
      // A slot opens at most one face of its own and the default adds one: 9 families in two
      // weights need at most 19 entries, the size of storage_.
      FontFace& f = storage_[used_++];
      f = {ft, family, bold, file->path, file->index, true};
      return &f;
    }
    log::warning(std::string("text: could not open ") + file->path);
  } else {
    log::warning(std::string("text: font family '") + name +
                 "' is not installed (package fonts-noto-core / fonts-noto-cjk)");
  }
  if (family != FontFamily::Sans) return face(FontFamily::Sans, bold);
  // Not even Noto Sans: whatever fontconfig offers as sans, so that Latin text still shows.
  if (!defaultTried_) {
    // Set before the attempt, so the default face is looked for once and takes at most one entry
    // of storage_.
    defaultTried_ = true;
    if (std::optional<FontFile> any = findFont("", false)) {
      FT_Face ft = nullptr;
      if (FT_New_Face(library_, any->path.c_str(), any->index, &ft) == 0) {
        FontFace& f = storage_[used_++];
        f = {ft, FontFamily::Sans, false, any->path, any->index, false};
        defaultFace_ = &f;
      }
    }
    if (!defaultFace_) log::error("text: no font could be opened; labels stay empty");
  }
  return defaultFace_;
}

}  // namespace engine::text
