/*
 * Maps language codes, POSIX locales and plain names onto SystemLanguage, and a SystemLanguage
 * back to its name. languageFromLocale cuts a locale into language and rest and leaves the
 * decision to languageFromCodes, which searches kCodes or, for "zh", lets chinese() choose from
 * the remaining tags. Names take a separate path through kNames, where the position in the array
 * is the enum value.
 */
#include "platform/app/system_language.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
namespace {

// One row of the code lookup. The code must be written in lower case, since only the incoming text
// is lowered before the comparison. Several rows may give the same language, and "zh" has none
// because it is handled before the search.
struct Code {
  std::string_view code;
  SystemLanguage language;
};

// ISO 639 codes, including the old ones some systems still report (iw, in, ji).
constexpr std::array kCodes{
    Code{"af", SystemLanguage::Afrikaans},     Code{"ar", SystemLanguage::Arabic},
    Code{"eu", SystemLanguage::Basque},        Code{"be", SystemLanguage::Belarusian},
    Code{"bg", SystemLanguage::Bulgarian},     Code{"ca", SystemLanguage::Catalan},
    Code{"cs", SystemLanguage::Czech},         Code{"da", SystemLanguage::Danish},
    Code{"nl", SystemLanguage::Dutch},         Code{"en", SystemLanguage::English},
    Code{"et", SystemLanguage::Estonian},      Code{"fo", SystemLanguage::Faroese},
    Code{"fi", SystemLanguage::Finnish},       Code{"fr", SystemLanguage::French},
    Code{"de", SystemLanguage::German},        Code{"el", SystemLanguage::Greek},
    Code{"he", SystemLanguage::Hebrew},        Code{"iw", SystemLanguage::Hebrew},
    Code{"hu", SystemLanguage::Hungarian},     Code{"is", SystemLanguage::Icelandic},
    Code{"id", SystemLanguage::Indonesian},    Code{"in", SystemLanguage::Indonesian},
    Code{"it", SystemLanguage::Italian},       Code{"ja", SystemLanguage::Japanese},
    Code{"ko", SystemLanguage::Korean},        Code{"lv", SystemLanguage::Latvian},
    Code{"lt", SystemLanguage::Lithuanian},    Code{"no", SystemLanguage::Norwegian},
    Code{"nb", SystemLanguage::Norwegian},     Code{"nn", SystemLanguage::Norwegian},
    Code{"pl", SystemLanguage::Polish},        Code{"pt", SystemLanguage::Portuguese},
    Code{"ro", SystemLanguage::Romanian},      Code{"ru", SystemLanguage::Russian},
    Code{"sh", SystemLanguage::SerboCroatian}, Code{"hr", SystemLanguage::SerboCroatian},
    Code{"sr", SystemLanguage::SerboCroatian}, Code{"bs", SystemLanguage::SerboCroatian},
    Code{"sk", SystemLanguage::Slovak},        Code{"sl", SystemLanguage::Slovenian},
    Code{"es", SystemLanguage::Spanish},       Code{"sv", SystemLanguage::Swedish},
    Code{"th", SystemLanguage::Thai},          Code{"tr", SystemLanguage::Turkish},
    Code{"uk", SystemLanguage::Ukrainian},     Code{"vi", SystemLanguage::Vietnamese},
};

// Indexed by enum value, so the order must follow SystemLanguage exactly: Chinese is value 6 and
// stands at index 6. Change both lists together.
constexpr std::array<std::string_view, 43> kNames{
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};
// Relies on Unknown being the last enum value: 42 + 1 = 43. Only the count is compared, so two
// swapped names would still compile.
static_assert(kNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Plain ASCII arithmetic, independent of the process's locale; other bytes pass through
    // unchanged.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The tags after "zh", split on '-' and '_': a script tag outranks a region.
SystemLanguage chinese(std::string_view regionOrScript) {
  std::vector<std::string> tags;
  std::size_t start = 0;
  // "Hant_HK" gives "hant" from 0 to 4 and "hk" from 5 to 7, then start is 8 and the loop ends.
  // Empty text yields one empty tag, which matches nothing below.
  while (start <= regionOrScript.size()) {
    const std::size_t end = std::min(regionOrScript.find_first_of("-_", start), regionOrScript.size());
    tags.push_back(lower(regionOrScript.substr(start, end - start)));
    start = end + 1;
  }
  const auto has = [&](std::initializer_list<std::string_view> names) {
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) {
      return std::find(names.begin(), names.end(), tag) != names.end();
    });
  };
  // The order of these tests sets the priority, not the order of the tags: "HK_Hans" is simplified
  // although Hong Kong alone would give traditional.
  if (has({"hant"})) return SystemLanguage::ChineseTraditional;
  if (has({"hans"})) return SystemLanguage::ChineseSimplified;
  if (has({"tw", "hk", "mo"})) return SystemLanguage::ChineseTraditional;
  if (has({"cn", "sg"})) return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage languageFromCodes(std::string_view language, std::string_view regionOrScript) {
  // Some systems give the whole tag as the language ("zh-Hant"); the rest counts as the region.
  std::string rest(regionOrScript);
  if (const std::size_t cut = language.find_first_of("-_"); cut != std::string_view::npos) {
    // Must run before language is shortened. "zh-Hant" with region "TW" becomes language "zh" and
    // rest "Hant_TW", so no tag is lost.
    rest = std::string(language.substr(cut + 1)) + (rest.empty() ? "" : "_" + rest);
    language = language.substr(0, cut);
  }
  const std::string code = lower(language);
  // Only Chinese looks at the rest; "pt" gives Portuguese whatever region follows.
  if (code == "zh") return chinese(rest);
  for (const Code& entry : kCodes) {
    // The whole code has to match, so a three-letter code such as "deu" finds no row and ends as
    // Unknown.
    if (entry.code == code) return entry.language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage languageFromLocale(std::string_view locale) {
  // "ll_RR.encoding@modifier": the encoding and the modifier say nothing of the language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Only the first separator splits: "zh_Hant_TW" passes on "zh" and "Hant_TW", which chinese()
  // takes apart further.
  const std::size_t cut = locale.find_first_of("_-");
  if (cut == std::string_view::npos) return languageFromCodes(locale, {});
  return languageFromCodes(locale.substr(0, cut), locale.substr(cut + 1));
}

// An unrecognised name gives nullopt, which callers can tell from the name "Unknown", a valid
// entry that returns SystemLanguage::Unknown.
std::optional<SystemLanguage> languageFromName(std::string_view name) {
  const std::string wanted = lower(name);
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (lower(kNames[i]) == wanted) return static_cast<SystemLanguage>(i);
  }
  return std::nullopt;
}

// The value is used as an index without a range check, so it must be one of the enumerators. The
// returned view points at a string literal and stays valid for the whole run.
std::string_view languageName(SystemLanguage language) { return kNames[static_cast<std::size_t>(language)]; }

}  // namespace engine
