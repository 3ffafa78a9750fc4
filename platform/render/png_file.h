#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes RGBA pixels (top row first) as a PNG; false, with the reason logged, when it cannot.
bool writePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
