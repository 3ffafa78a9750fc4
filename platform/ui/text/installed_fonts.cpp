/*
 * Wraps fontconfig: one call starts it, one shuts it down, and a lookup between them builds a
 * pattern, matches it and copies out the file path and face index.
 */
#include "platform/ui/text/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

namespace engine::text {

bool startInstalledFonts() { return FcInit(); }

void stopInstalledFonts() { FcFini(); }

std::optional<FontFile> installedFont(const char* family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(*family ? family : "sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  // fontconfig answers with its nearest font even when the family is absent, so the names are
  // compared below; an empty request takes whatever comes.
  bool familyMatches = *family == '\0';
  FcChar8* name = nullptr;
  // A font may carry several family names, so they are tried in turn, ignoring case.
  for (int i = 0; !familyMatches && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    familyMatches = strcasecmp(reinterpret_cast<const char*>(name), family) == 0;
  FcChar8* file = nullptr;
  int index = 0;
  std::optional<FontFile> found;
  if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // `file` points into the match, so the path is copied before the match is destroyed.
    found = FontFile{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace engine::text
