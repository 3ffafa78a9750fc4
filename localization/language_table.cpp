/*
 * Holds the fixed list of display languages and decides which one applies. selectLanguage uses a
 * stored number directly, while a stored 0 goes through numberForDevice, which turns the
 * platform's language into a number. Both paths end in languageByNumber, which checks the range
 * and returns an entry or null. The entries are constants that live as long as the program, so
 * callers may keep the returned pointers and must not free them.
 */
#include "localization/language_table.h"

namespace {

using engine::SystemLanguage;

// languageByNumber indexes this list by number minus one, so the entries must stay in number order
// without gaps: Korean, number 3, sits at index 2. The preference store keeps these same numbers,
// so renumbering would change what an already saved choice means.
constexpr std::array<Language, kLanguageCount> kLanguages = {{
    {1, "EnglishLANGUAGE", "English", "en", "English"},
    {2, "JapaneseLANGUAGE", "Japanese", "ja", "日本語"},
    {3, "KoreanLANGUAGE", "Korean", "ko", "한국어"},
    {4, "ARABICLANGUAGE", "Arabic", "ar", "العربية"},
    {5, "CZECHLANGUAGE", "Czech", "cs", "Čeština"},
    {6, "DANISHLANGUAGE", "Danish", "da", "Dansk"},
    {7, "GERMANLANGUAGE", "German", "de", "Deutsch"},
    {8, "GREEKLANGUAGE", "Greek", "el", "Ελληνικά"},
    {9, "SPANISHLANGUAGE", "Spanish", "es", "Español"},
    {10, "FINNISHLANGUAGE", "Finnish", "fi", "Suomi"},
    {11, "FRENCHLANGUAGE", "French", "fr", "Français"},
    {12, "HEBREWLANGUAGE", "Hebrew", "he", "עברית"},
    {13, "HINDILANGUAGE", "Hindi", "hi", "हिन्दी"},
    {14, "SERBOCROATIANLANGUAGE", "Serbo-Croatian", "hr", "Srpskohrvatski"},
    {15, "HUNGARIANLANGUAGE", "Hungarian", "hu", "Magyar"},
    {16, "INDONESIANLANGUAGE", "Indonesian", "id", "Bahasa Indonesia"},
    {17, "ITALIANLANGUAGE", "Italian", "it", "Italiano"},
    {18, "DUTCHLANGUAGE", "Dutch", "nl", "Nederlands"},
    {19, "NORWEGIANLANGUAGE", "Norwegian", "no", "Norsk"},
    {20, "POLISHLANGUAGE", "Polish", "pl", "Polski"},
    {21, "PORTUGUESELANGUAGE", "Portuguese", "pt", "Português"},
    {22, "ROMANIANLANGUAGE", "Romanian", "ro", "Română"},
    {23, "RUSSIANLANGUAGE", "Russian", "ru", "Русский"},
    {24, "SLOVAKLANGUAGE", "Slovak", "sk", "Slovenčina"},
    {25, "SWEDISHLANGUAGE", "Swedish", "sv", "Svenska"},
    {26, "THAILANGUAGE", "Thai", "th", "ไทย"},
    {27, "TURKISHLANGUAGE", "Turkish", "tr", "Türkçe"},
    {28, "VIETNAMESELANGUAGE", "Vietnamese", "vi", "Tiếng Việt"},
    {29, "CHINESESIMPLIFIEDLANGUAGE", "Chinese, simplified", "zh-rcn", "简体中文"},
    {30, "CHINESETRADITIONALLANGUAGE", "Chinese, traditional", "zh-rtw", "繁體中文"},
}};

// Two pairs of cases share a result: Unknown goes with English, and Chinese without a script goes
// with simplified. The 0 of the default case lies below the valid range, so languageByNumber turns
// it into null.
std::int32_t numberForDevice(SystemLanguage device) {
  switch (device) {
    case SystemLanguage::English:
    case SystemLanguage::Unknown: return 1;
    case SystemLanguage::Japanese: return 2;
    case SystemLanguage::Korean: return 3;
    case SystemLanguage::Arabic: return 4;
    case SystemLanguage::Czech: return 5;
    case SystemLanguage::Danish: return 6;
    case SystemLanguage::German: return 7;
    case SystemLanguage::Greek: return 8;
    case SystemLanguage::Spanish: return 9;
    case SystemLanguage::Finnish: return 10;
    case SystemLanguage::French: return 11;
    case SystemLanguage::Hebrew: return 12;
    case SystemLanguage::SerboCroatian: return 14;
    case SystemLanguage::Hungarian: return 15;
    case SystemLanguage::Indonesian: return 16;
    case SystemLanguage::Italian: return 17;
    case SystemLanguage::Dutch: return 18;
    case SystemLanguage::Norwegian: return 19;
    case SystemLanguage::Polish: return 20;
    case SystemLanguage::Portuguese: return 21;
    case SystemLanguage::Romanian: return 22;
    case SystemLanguage::Russian: return 23;
    case SystemLanguage::Slovak: return 24;
    case SystemLanguage::Swedish: return 25;
    case SystemLanguage::Thai: return 26;
    case SystemLanguage::Turkish: return 27;
    case SystemLanguage::Vietnamese: return 28;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return 29;
    case SystemLanguage::ChineseTraditional: return 30;
    default: return 0;  // languages the game has no texts for
  }
}

}  // namespace

const std::array<Language, kLanguageCount>& languageTable() { return kLanguages; }

const Language* languageByNumber(std::int32_t number) {
  // The range has to be checked before the cast: for 0, number - 1 is -1, which as an unsigned
  // index would point far outside the list.
  if (number < 1 || number > kLanguageCount) return nullptr;
  return &kLanguages[static_cast<std::size_t>(number - 1)];
}

const Language* languageForDevice(SystemLanguage device) { return languageByNumber(numberForDevice(device)); }

// A stored 7 gives German whatever the device speaks, and a stored 0 on a French device gives
// entry 11. A stored 31 gives null; it does not fall back to the device language.
const Language* selectLanguage(std::int32_t stored, SystemLanguage device) {
  if (stored == 0) return languageForDevice(device);
  return languageByNumber(stored);
}
