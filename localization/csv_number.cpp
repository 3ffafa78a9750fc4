/*
 * Reads a whole cell as a number or gives nothing. Both readers trim white space, take one sign
 * and then require that every remaining character fits the syntax, so "12a" is neither kind.
 * Integers are converted without a locale; floats are first copied into a plain spelling, which
 * the locale converts.
 */
#include "localization/csv_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr std::string_view kSpace = " \t\n\v\f\r";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimSpace(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  // A blank cell ends here, since substr would throw on npos; the empty view then fails in both
  // readers.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Takes a leading '+' or '-' off `text`; true for '-'.
bool takeSign(std::string_view& text) {
  // Takes one sign at most: "+-5" leaves "-5", which the digit checks refuse.
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  const bool negative = text[0] == '-';
  text.remove_prefix(1);
  return negative;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  return text.size() == lowerWord.size() && std::equal(text.begin(), text.end(), lowerWord.begin(), [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
         });
}

// Moves the digits at the front of `text` to `out` and returns how many there were. A non-empty
// `groupSeparator` is skipped where it stands between two digits.
std::size_t takeDigits(std::string_view& text, std::string& out, std::string_view groupSeparator) {
  // Group lengths are not checked: with ',' as separator "1,234" gives 1234 and "1,2" gives 12,
  // while "1,,2" stops before the first comma.
  std::size_t count = 0;
  while (!text.empty()) {
    if (isDigit(text[0])) {
      out += text[0];
      text.remove_prefix(1);
      ++count;
    } else if (count > 0 && !groupSeparator.empty() && text.starts_with(groupSeparator) &&
               text.size() > groupSeparator.size() && isDigit(text[groupSeparator.size()])) {
      text.remove_prefix(groupSeparator.size());
    } else {
      break;
    }
  }
  return count;
}

std::optional<float> readSpecial(std::string_view word, bool negative) {
  if (equalsIgnoringCase(word, "inf") || equalsIgnoringCase(word, "infinity")) {
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  }
  if (equalsIgnoringCase(word, "nan")) return std::numeric_limits<float>::quiet_NaN();
  return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> readCsvInt(std::string_view text) {
  std::string_view digits = trimSpace(text);
  const bool negative = takeSign(digits);
  // Needed before from_chars, which would stop quietly at the first non-digit.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
  std::uint32_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // The negative side reaches one further: "-2147483648" is read, "2147483648" is not.
  const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
  if (magnitude > limit) return std::nullopt;
  // Widened to 64 bits before negating, because 2147483648 has no positive 32-bit signed form.
  return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude) : magnitude);
}

std::optional<float> readCsvFloat(std::string_view text, const engine::NumberLocale& locale) {
  const std::string_view decimalPoint = locale.decimalPoint();
  const std::string_view groupSeparator = locale.groupSeparator();

  std::string_view rest = trimSpace(text);
  const bool negative = takeSign(rest);
  // Tried before the digits, as these words have none; a sign on "nan" is accepted and dropped.
  if (std::optional<float> special = readSpecial(rest, negative)) return special;

  // The number is rebuilt without group separators and handed to strtof, which reads it in the
  // same locale; the syntax has been checked here, so strtof cannot take more than that.
  std::string plain = negative ? "-" : "";
  const std::size_t wholeDigits = takeDigits(rest, plain, groupSeparator);
  std::size_t fractionDigits = 0;
  if (!decimalPoint.empty() && rest.starts_with(decimalPoint)) {
    rest.remove_prefix(decimalPoint.size());
    plain += decimalPoint;
    // The empty separator turns grouping off, so a separator among the fraction digits stays in
    // `rest` and fails the cell.
    fractionDigits = takeDigits(rest, plain, {});
    if (fractionDigits == 0) return std::nullopt;
  }
  if (wholeDigits + fractionDigits == 0) return std::nullopt;
  if (!rest.empty() && (rest[0] == 'e' || rest[0] == 'E')) {
    rest.remove_prefix(1);
    plain += 'e';
    // A plus is dropped: "2E+3" is rebuilt as "2e3".
    if (takeSign(rest)) plain += '-';
    if (takeDigits(rest, plain, {}) == 0) return std::nullopt;
  }
  if (!rest.empty()) return std::nullopt;

  return locale.readFloat(plain);
}
