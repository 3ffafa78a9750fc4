#include "localization/language_table.h"

namespace {

using engine::SystemLanguage;

constexpr std::array<Language, kLanguageCount> kLanguages = {{
    {1, "EnglishLANGUAGE", "English", "en"},
    {2, "JapaneseLANGUAGE", "Japanese", "ja"},
    {3, "KoreanLANGUAGE", "Korean", "ko"},
    {4, "ARABICLANGUAGE", "Arabic", "ar"},
    {5, "CZECHLANGUAGE", "Czech", "cs"},
    {6, "DANISHLANGUAGE", "Danish", "da"},
    {7, "GERMANLANGUAGE", "German", "de"},
    {8, "GREEKLANGUAGE", "Greek", "el"},
    {9, "SPANISHLANGUAGE", "Spanish", "es"},
    {10, "FINNISHLANGUAGE", "Finnish", "fi"},
    {11, "FRENCHLANGUAGE", "French", "fr"},
    {12, "HEBREWLANGUAGE", "Hebrew", "he"},
    {13, "HINDILANGUAGE", "Hindi", "hi"},
    {14, "SERBOCROATIANLANGUAGE", "Serbo-Croatian", "hr"},
    {15, "HUNGARIANLANGUAGE", "Hungarian", "hu"},
    {16, "INDONESIANLANGUAGE", "Indonesian", "id"},
    {17, "ITALIANLANGUAGE", "Italian", "it"},
    {18, "DUTCHLANGUAGE", "Dutch", "nl"},
    {19, "NORWEGIANLANGUAGE", "Norwegian", "no"},
    {20, "POLISHLANGUAGE", "Polish", "pl"},
    {21, "PORTUGUESELANGUAGE", "Portuguese", "pt"},
    {22, "ROMANIANLANGUAGE", "Romanian", "ro"},
    {23, "RUSSIANLANGUAGE", "Russian", "ru"},
    {24, "SLOVAKLANGUAGE", "Slovak", "sk"},
    {25, "SWEDISHLANGUAGE", "Swedish", "sv"},
    {26, "THAILANGUAGE", "Thai", "th"},
    {27, "TURKISHLANGUAGE", "Turkish", "tr"},
    {28, "VIETNAMESELANGUAGE", "Vietnamese", "vi"},
    {29, "CHINESESIMPLIFIEDLANGUAGE", "Chinese, simplified", "zh-rcn"},
    {30, "CHINESETRADITIONALLANGUAGE", "Chinese, traditional", "zh-rtw"},
}};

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
  if (number < 1 || number > kLanguageCount) return nullptr;
  return &kLanguages[static_cast<std::size_t>(number - 1)];
}

const Language* languageForDevice(SystemLanguage device) { return languageByNumber(numberForDevice(device)); }

const Language* selectLanguage(std::int32_t stored, SystemLanguage device) {
  if (stored == 0) return languageForDevice(device);
  return languageByNumber(stored);
}
