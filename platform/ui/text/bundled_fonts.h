#pragma once

#include <optional>

#include "platform/ui/text/font_catalog.h"
#include "platform/ui/text/font_file.h"

namespace engine::text {

// The family's bundled face in that weight, found among the assets as "fonts/<file>". A file
// that is not there is logged and gives none.
std::optional<FontFile> bundledFont(FontFamily family, bool bold);

}  // namespace engine::text
