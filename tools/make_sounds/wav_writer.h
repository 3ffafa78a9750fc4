#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace make_sounds {

// Writes 16-bit PCM mono as a canonical 44-byte-header WAV. False when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace make_sounds
