#include "platform/app/system_language.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {
namespace {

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

constexpr std::array<std::string_view, 43> kNames{
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

SystemLanguage chinese(std::string_view rest) {
  // rest is what follows "zh": a region (_CN, _TW ...), a script (-Hans, -Hant) or nothing.
  const std::string r = lower(rest);
  if (r.find("hant") != std::string::npos || r.find("tw") != std::string::npos || r.find("hk") != std::string::npos ||
      r.find("mo") != std::string::npos)
    return SystemLanguage::ChineseTraditional;
  if (r.find("hans") != std::string::npos || r.find("cn") != std::string::npos || r.find("sg") != std::string::npos)
    return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage languageFromLocale(std::string_view locale) {
  const std::size_t end = locale.find_first_of("._@-");
  const std::string code = lower(locale.substr(0, end));
  if (code == "zh") return chinese(end == std::string_view::npos ? std::string_view{} : locale.substr(end));
  for (const Code& entry : kCodes) {
    if (entry.code == code) return entry.language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage languageFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return languageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

std::string_view languageName(SystemLanguage language) { return kNames[static_cast<std::size_t>(language)]; }

}  // namespace engine
