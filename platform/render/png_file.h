#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

// Writes RGBA pixels (top row first) as a PNG; false, with the reason logged, when it cannot.
bool writePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba);
// The same with the rows asked for one at a time, top first: `row(y)` gives the width's RGBA
// pixels of row y, valid until the next call.
bool writePng(const std::filesystem::path& path, int width, int height,
              const std::function<const std::uint8_t*(int)>& row);

}  // namespace engine
