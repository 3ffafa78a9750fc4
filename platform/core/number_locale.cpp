/*
 * Opens a numeric locale once, copies its symbols into strings the object owns, and parses floats
 * against that handle.
 */
#include "platform/core/number_locale.h"

#include <langinfo.h>

#include <cstdlib>
#include <string>

#include "platform/core/log.h"

namespace engine {

NumberLocale::NumberLocale(const char* name) {
  locale_ = newlocale(LC_NUMERIC_MASK, name, nullptr);
  if (!locale_) {
    log::info(std::string("numbers are read as in the C locale: ") +
              (*name ? "the locale " + std::string(name) : std::string("the environment's locale")) +
              " is not installed");
    locale_ = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  }
  // With no handle at all, the "." and empty defaults stay and readFloat returns nothing.
  if (!locale_) return;
  if (const char* point = nl_langinfo_l(RADIXCHAR, locale_); point && *point) decimalPoint_ = point;
  if (const char* separator = nl_langinfo_l(THOUSEP, locale_)) groupSeparator_ = separator;
}

NumberLocale::~NumberLocale() {
  if (locale_) freelocale(locale_);
}

std::optional<float> NumberLocale::readFloat(const std::string& plain) const {
  if (!locale_ || plain.empty()) return std::nullopt;
  char* end = nullptr;
  const float value = strtof_l(plain.c_str(), &end, locale_);
  // With a "," decimal point "1,5" gives 1.5; with "." parsing stops after the 1, so nothing is
  // returned.
  if (end != plain.c_str() + plain.size()) return std::nullopt;
  return value;
}

const NumberLocale& deviceNumberLocale() {
  // Built once, so later changes to the environment go unnoticed.
  static const NumberLocale device("");
  return device;
}

}  // namespace engine
