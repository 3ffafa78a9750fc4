#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The languages a device can report, plus Unknown when it cannot tell.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};

// Maps a language code ("pt", "zh", "iw"; case does not matter) and what follows it, a region
// and/or a script ("BR", "Hant", "Hans_SG", "TW"), onto the list: Chinese by script first, then
// by region (CN and SG simplified, TW, HK and MO traditional, else plain Chinese); old codes map
// like their new ones (iw Hebrew, in Indonesian); "C", "POSIX", empty and unlisted codes give
// Unknown.
SystemLanguage languageFromCodes(std::string_view language, std::string_view regionOrScript);
// The same for a POSIX locale such as "pt_BR.UTF-8", "zh_TW" or "sr@latin".
SystemLanguage languageFromLocale(std::string_view locale);
// The enum's own name, in any case ("korean", "ChineseSimplified", "Unknown").
std::optional<SystemLanguage> languageFromName(std::string_view name);
std::string_view languageName(SystemLanguage language);

}  // namespace engine
