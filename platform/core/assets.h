#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Finds one of the game's files, e.g. "sounds/bounce.wav": first in the assets folder beside the
// executable (an installed game), then in the source tree's (a development build). The current
// directory is never searched, so the game finds its files wherever it is started from. Paths
// that are empty, absolute or climb out with ".." are refused.
std::optional<std::filesystem::path> findAsset(std::string_view relativePath);

// A folder searched before the game's own assets (a test's fixtures, a translator's draft
// tables); empty turns it off.
void setAssetOverlay(std::filesystem::path folder);

}  // namespace engine
