/*
 * Turns a family and weight into the path of a bundled font, by way of the table behind
 * bundledFace().
 */
#include "platform/ui/text/bundled_fonts.h"

#include <string>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/ui/text/bundled_faces.h"

namespace engine::text {

std::optional<FontFile> bundledFont(FontFamily family, bool bold) {
  const BundledFace* face = bundledFace(family, bold);
  if (!face) return std::nullopt;
  const std::string asset = std::string("fonts/") + face->file;
  // Index 0, not the row's sourceIndex: that one counts within the Debian collection, while a cut
  // file holds one face.
  if (std::optional<std::filesystem::path> path = findAsset(asset)) return FontFile{path->string(), 0};
  log::warning("text: the bundled font " + asset + " (" + familyName(family) + (bold ? " bold" : "") +
               ") is missing from the assets");
  return std::nullopt;
}

}  // namespace engine::text
