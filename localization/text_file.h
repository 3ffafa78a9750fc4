#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The whole content of a regular file, byte for byte; nothing when it is missing, not a regular
// file or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);
