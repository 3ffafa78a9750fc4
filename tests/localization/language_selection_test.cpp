/*
 * Checks how a stored language number and the device's language together pick a row of the
 * language table. A stored number other than 0 decides alone, even when it matches no row; 0 hands
 * the choice to the device's language.
 */
#include <gtest/gtest.h>

#include <string>

#include "localization/language_table.h"

namespace {

using engine::SystemLanguage;

// A null result becomes "none", so a case can expect no language in the same way as it expects a
// key.
std::string keyOf(std::int32_t stored, SystemLanguage device) {
  const Language* language = selectLanguage(stored, device);
  return language ? std::string(language->key) : "none";
}

TEST(LanguageSelection, StoredNumbersAndDeviceLanguages) {
  struct Case {
    std::int32_t stored;
    SystemLanguage device;
    const char* key;
  };
  // The device is ignored for 1 with Korean, which gives "en", and a number without a row, such as
  // 31, does not fall back to it. With 0 an unknown device language gives "en", while a known one
  // without a row gives "none".
  const Case cases[] = {
      {1, SystemLanguage::Korean, "en"},
      {13, SystemLanguage::English, "hi"},
      {30, SystemLanguage::Unknown, "zh-rtw"},
      {31, SystemLanguage::Korean, "none"},
      {-1, SystemLanguage::English, "none"},
      {0, SystemLanguage::Korean, "ko"},
      {0, SystemLanguage::Unknown, "en"},
      {0, SystemLanguage::Chinese, "zh-rcn"},
      {0, SystemLanguage::ChineseSimplified, "zh-rcn"},
      {0, SystemLanguage::ChineseTraditional, "zh-rtw"},
      {0, SystemLanguage::SerboCroatian, "hr"},
      {0, SystemLanguage::Norwegian, "no"},
      {0, SystemLanguage::Thai, "th"},
      {0, SystemLanguage::Catalan, "none"},
      {0, SystemLanguage::Ukrainian, "none"},
      {0, SystemLanguage::Icelandic, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOf(c.stored, c.device), c.key) << c.stored;
}

TEST(LanguageSelection, NoDeviceLanguageSelectsHindiAndEveryNumberHasItsRow) {
  // The loop takes `Unknown` as the highest value; an enumerator placed after it would not be
  // tried.
  for (int device = 0; device <= static_cast<int>(SystemLanguage::Unknown); ++device) {
    EXPECT_NE(keyOf(0, static_cast<SystemLanguage>(device)), "hi");
  }
  // Numbers start at 1, as 0 stands for no stored choice.
  for (std::int32_t n = 1; n <= kLanguageCount; ++n) {
    ASSERT_NE(languageByNumber(n), nullptr);
    EXPECT_EQ(languageByNumber(n)->number, n);
  }
}

}  // namespace
