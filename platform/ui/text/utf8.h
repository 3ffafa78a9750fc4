#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

struct CodePoint {
  char32_t value;
  std::size_t offset;  // byte offset in the text
  std::size_t length;  // bytes
};

// Decodes UTF-8; every malformed byte becomes U+FFFD of length 1.
std::vector<CodePoint> decodeUtf8(std::string_view text);
// The same into `out`, whose capacity is kept.
void decodeUtf8(std::string_view text, std::vector<CodePoint>& out);
// Whether the text is well-formed UTF-8 throughout (no overlong forms, surrogates or cut sequences).
bool isValidUtf8(std::string_view text);
// The text with every malformed sequence replaced by U+FFFD, so that shaping never sees one.
std::string sanitizeUtf8(std::string_view text);
// The same into `out`, whose capacity is kept.
void sanitizeUtf8(std::string_view text, std::string& out);
void appendUtf8(std::string& out, char32_t c);

}  // namespace engine::text
