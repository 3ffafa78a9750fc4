#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/number_locale.h"

// Numbers as a table cell spells them, in the device's numeric locale (the environment's, never
// the process's global one).

// Optional white space around an optional sign and decimal digits, within the 32-bit range.
std::optional<std::int32_t> readCsvInt(std::string_view text);

// Optional white space around an optional sign and then either the C library's infinity or
// not-a-number ("inf", "infinity", "nan", any letter case; it spells them so in every locale) or
// a mantissa with an optional exponent: digits with the locale's group separator allowed between
// any two digits of the whole part, then optionally the locale's decimal separator followed by at
// least one fraction digit, then optionally 'e' or 'E', an optional sign and digits. ".5" is a
// number, "1." and "1e" are not. Hexadecimal and "nan(...)" are not. A value too large for a
// float becomes an infinity and one too small rounds towards zero, as the C library rounds.
std::optional<float> readCsvFloat(std::string_view text,
                                  const engine::NumberLocale& locale = engine::deviceNumberLocale());
