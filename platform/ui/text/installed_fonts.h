#pragma once

#include <optional>

#include "platform/ui/text/font_file.h"

namespace engine::text {

// The desktop's fonts, through fontconfig.
bool startInstalledFonts();
void stopInstalledFonts();

// Asks fontconfig for the family by name and accepts the answer only when it is that family.
// With an empty name it gives fontconfig's default sans face.
std::optional<FontFile> installedFont(const char* family, bool bold);

}  // namespace engine::text
