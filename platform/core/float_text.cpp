/*
 * Turns floats into text and back, with the standard library's conversions where it has them and
 * C's functions elsewhere.
 */
#include "platform/core/float_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {

#if defined(__cpp_lib_to_chars)

std::optional<float> parseFloat(std::string_view text) {
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without an error at the first character it cannot use, so for "1.5x" only the
  // end check refuses the text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string formatFloat(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

#else

// strtof takes what from_chars refuses: leading space, a '+', hexadecimal. The process's locale
// stays "C" (the game never sets another), so its decimal point is '.'.
std::optional<float> parseFloat(std::string_view text) {
  if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
      text.find_first_of("xX") != std::string_view::npos)
    return std::nullopt;
  // strtof needs a terminating zero, which a string_view need not have.
  const std::string copy(text);
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

std::string formatFloat(float value) {
  char text[32];
  // Nine significant digits are enough for any finite float. 0.25 fails as "0.2" and stops at two
  // digits; NaN never compares equal and runs through all nine.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

#endif

}  // namespace engine
