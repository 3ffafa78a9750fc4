/*
 * Converts between UTF-8 bytes and code points. The decoding, checking and sanitising loops all
 * step through the text with decodeAt, so they agree on what counts as malformed. It reports a bad
 * sequence as length 0, and each caller decides what that means: a one-byte U+FFFD, a refusal, or
 * a replacement written to the output. The versions that return a value call the ones that fill a
 * caller's buffer.
 */
#include "platform/ui/text/utf8.h"

namespace engine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at `i`, or nothing (length 0) when the bytes there are not well-formed UTF-8.
CodePoint decodeAt(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) return {b0, i, 1};
  int extra = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    value = b0 & 0x1F;
    minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    value = b0 & 0x0F;
    minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    value = b0 & 0x07;
    minimum = 0x10000;
  } else {
    return {kReplacement, i, 0};
  }
  // The last continuation byte must lie inside the text: a three-byte lead at index 4 of a 6-byte
  // text needs index 6, so it is refused before any read past the end.
  if (i + static_cast<std::size_t>(extra) >= s.size()) return {kReplacement, i, 0};
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = byte(i + static_cast<std::size_t>(k));
    if ((b & 0xC0) != 0x80) return {kReplacement, i, 0};
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    value = (value << 6) | (b & 0x3F);
  }
  // The minimum catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {kReplacement, i, 0};
  return {value, i, static_cast<std::size_t>(extra) + 1};
}

}  // namespace

// The value is not checked, so callers must pass a valid code point, not a surrogate.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::vector<CodePoint> decodeUtf8(std::string_view text) {
  std::vector<CodePoint> out;
  decodeUtf8(text, out);
  return out;
}

void decodeUtf8(std::string_view text, std::vector<CodePoint>& out) {
  out.clear();
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    CodePoint cp = decodeAt(text, i);
    // The length must become 1 here, or the loop would never move past the bad byte.
    if (cp.length == 0) cp = {kReplacement, i, 1};
    out.push_back(cp);
    i += cp.length;
  }
}

bool isValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = decodeAt(text, i).length;
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string sanitizeUtf8(std::string_view text) {
  std::string out;
  sanitizeUtf8(text, out);
  return out;
}

void sanitizeUtf8(std::string_view text, std::string& out) {
  out.clear();
  // Only a first guess: each malformed byte grows to the three bytes of U+FFFD.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint cp = decodeAt(text, i);
    if (cp.length == 0) {
      appendUtf8(out, kReplacement);
      i += 1;
    } else {
      out.append(text.substr(cp.offset, cp.length));
      i += cp.length;
    }
  }
}

}  // namespace engine::text
