#include "platform/ui/text/font_catalog.h"

#include <optional>

#include "platform/core/log.h"

#ifdef RINGFALL_BUNDLED_FONTS
#include "platform/ui/text/bundled_fonts.h"
#else
#include "platform/ui/text/installed_fonts.h"
#endif

namespace engine::text {
namespace {

constexpr const char* kFamilyNames[] = {
    "Noto Sans",        "Noto Sans Arabic", "Noto Sans Hebrew", "Noto Sans Thai",   "Noto Sans Devanagari",
    "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC",
};
static_assert(std::size(kFamilyNames) == static_cast<std::size_t>(FontFamily::Count));

#ifdef RINGFALL_BUNDLED_FONTS
// The browser and the phone have no font service: their faces come among the assets.
void startFontService() {}
void stopFontService() {}
std::optional<FontFile> findFace(FontFamily family, bool bold) { return bundledFont(family, bold); }
// Nothing stands in beyond the bundle's own Noto Sans.
std::optional<FontFile> anySansFace() { return std::nullopt; }
#else
void startFontService() {
  if (!startInstalledFonts()) log::error("text: fontconfig could not start");
}
void stopFontService() { stopInstalledFonts(); }
std::optional<FontFile> findFace(FontFamily family, bool bold) {
  std::optional<FontFile> file = installedFont(familyName(family), bold);
  // A missing bold face goes quietly to the regular one; a missing family is said once.
  if (!file && !bold) {
    log::warning(std::string("text: font family '") + familyName(family) +
                 "' is not installed (package fonts-noto-core / fonts-noto-cjk)");
  }
  return file;
}
std::optional<FontFile> anySansFace() { return installedFont("", false); }
#endif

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
  startFontService();
}

FontCatalog::~FontCatalog() {
  for (std::size_t i = 0; i < used_; ++i) {
    if (storage_[i].face) FT_Done_Face(storage_[i].face);
  }
  if (library_) FT_Done_FreeType(library_);
  stopFontService();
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

const FontFace* FontCatalog::open(FontFamily family, bool bold) {
  if (!library_) return nullptr;
  std::optional<FontFile> file = findFace(family, bold);
  // Bold is a wish: a family without a bold face uses its regular one.
  if (!file && bold) return face(family, false);
  if (file) {
    FT_Face ft = nullptr;
    if (FT_New_Face(library_, file->path.c_str(), file->index, &ft) == 0) {
      FontFace& f = storage_[used_++];
      f = {ft, family, bold, file->path, file->index, true};
      return &f;
    }
    log::warning(std::string("text: could not open ") + file->path);
  }
  if (family != FontFamily::Sans) return face(FontFamily::Sans, bold);
  // Not even Noto Sans: whatever the system offers as sans, so that Latin text still shows.
  if (!defaultTried_) {
    defaultTried_ = true;
    if (std::optional<FontFile> any = anySansFace()) {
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
