#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/app/system_language.h"

// The 30 display languages, numbered as the language buttons store them under "LanguageStats".
struct Language {
  std::int32_t number;
  std::string_view handler;  // the button operation that chooses it
  std::string_view name;     // in English, for logs and tools
  std::string_view key;      // its column in the text tables
  std::string_view ownName;  // as its speakers write it, for its button
};

inline constexpr int kLanguageCount = 30;
const std::array<Language, kLanguageCount>& languageTable();

// The language numbered `number` (1 to 30), or none.
const Language* languageByNumber(std::int32_t number);

// The language a device language selects while nothing is stored, or none (Hindi never does;
// an undetermined device gets English).
const Language* languageForDevice(engine::SystemLanguage device);

// The language in force: a stored 1 to 30 picks its own, a stored 0 follows the device, any
// other number picks none.
const Language* selectLanguage(std::int32_t stored, engine::SystemLanguage device);
