#pragma once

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

// Maps a POSIX locale such as "pt_BR.UTF-8", "zh_TW" or "sr@latin" onto the list; "C", "POSIX",
// empty and unlisted languages give Unknown.
SystemLanguage languageFromLocale(std::string_view locale);
// The language of the environment: LC_ALL, then LC_MESSAGES, then LANG (the first one set).
SystemLanguage languageFromEnvironment();
std::string_view languageName(SystemLanguage language);

}  // namespace engine
