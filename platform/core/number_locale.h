#pragma once

#include <locale.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A numeric locale held as an object of its own (newlocale), so that numbers are read the
// device's way without touching the process's global locale: the summary and the log keep
// writing '.' decimals whatever the device says.
class NumberLocale {
 public:
  // `name` as setlocale takes it; "" is the environment's (LC_ALL, then LC_NUMERIC, then LANG).
  // A locale that is not installed leaves the C locale's symbols, and says so in the log.
  explicit NumberLocale(const char* name);
  ~NumberLocale();
  NumberLocale(const NumberLocale&) = delete;
  NumberLocale& operator=(const NumberLocale&) = delete;

  // What the locale writes between the whole and the fractional part ("." or ",").
  std::string_view decimalPoint() const { return decimalPoint_; }
  // What it writes between groups of digits; empty where it writes none (the C locale).
  std::string_view groupSeparator() const { return groupSeparator_; }
  // The whole of `plain` read by strtof in this locale; nothing when any of it is left over.
  std::optional<float> readFloat(const std::string& plain) const;

 private:
  locale_t locale_ = nullptr;
  std::string decimalPoint_ = ".";
  std::string groupSeparator_;
};

// The device's numeric locale, initialised lazily from the environment on first use.
const NumberLocale& deviceNumberLocale();

}  // namespace engine
