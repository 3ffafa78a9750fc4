#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers_testing {

// The quoted includes of a source file, as written ("helix/ring.h"), in order.
std::vector<std::string> includesOf(const std::filesystem::path& file);

}  // namespace layers_testing
