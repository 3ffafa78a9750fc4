/*
 * Checks three ways into the SystemLanguage list: from a locale string, from a language code with
 * a region or script, and from a language's name. The first two run tables of inputs against
 * expected values, with Unknown for whatever has no entry. The name test walks the enumeration
 * itself, turning each value into its name and back, and expects a result that tests false, not
 * Unknown, for a wrong name.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

#include "platform/app/system_language.h"

namespace {

using L = engine::SystemLanguage;

TEST(DeviceLanguage, LocalesMapOntoTheList) {
  // A suffix such as ".UTF-8" or "@latin" does not get in the way of the language. For Chinese the
  // region decides the result: CN gives simplified, TW and HK traditional, and a bare "zh" plain
  // Chinese.
  const std::pair<const char*, L> cases[] = {{"en_US.UTF-8", L::English},
                                             {"pt_BR", L::Portuguese},
                                             {"zh_CN.UTF-8", L::ChineseSimplified},
                                             {"zh_TW", L::ChineseTraditional},
                                             {"zh_HK", L::ChineseTraditional},
                                             {"zh", L::Chinese},
                                             {"he_IL", L::Hebrew},
                                             {"iw", L::Hebrew},
                                             {"sr_RS@latin", L::SerboCroatian},
                                             {"nb_NO", L::Norwegian},
                                             {"uk_UA", L::Ukrainian},
                                             {"hi_IN", L::Unknown},
                                             {"C", L::Unknown},
                                             {"C.UTF-8", L::Unknown},
                                             {"POSIX", L::Unknown},
                                             {"", L::Unknown}};
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(engine::languageFromLocale(locale), expected) << locale;
  }
}

TEST(DeviceLanguage, LanguageAndRegionOrScriptMapOntoTheList) {
  // The region field may hold a region, a script or both joined by an underscore, and the language
  // field may carry a script itself, as in "zh-Hant".
  struct Case {
    const char* language;
    const char* region;
    L expected;
  };
  // Older and newer codes must agree, as "iw" and "he" or "in" and "id" do. "Mong" begins with the
  // letters of "MO", which alone means traditional, so matching by prefix would give the wrong
  // answer.
  const Case cases[] = {
      {"zh", "CN", L::ChineseSimplified},
      {"zh", "SG", L::ChineseSimplified},
      {"zh", "Hans", L::ChineseSimplified},
      {"zh", "TW", L::ChineseTraditional},
      {"zh", "HK", L::ChineseTraditional},
      {"zh", "MO", L::ChineseTraditional},
      {"zh", "Hant", L::ChineseTraditional},
      {"zh", "Hans_HK", L::ChineseSimplified},  // the script outranks the region
      {"zh", "Hant_CN", L::ChineseTraditional},
      {"zh-Hant", "", L::ChineseTraditional},
      {"ZH", "cn", L::ChineseSimplified},
      {"zh", "", L::Chinese},
      {"zh", "Mong", L::Chinese},  // no two-letter match inside a longer tag
      {"nb", "NO", L::Norwegian},
      {"nn", "", L::Norwegian},
      {"no", "", L::Norwegian},
      {"he", "IL", L::Hebrew},
      {"iw", "", L::Hebrew},
      {"id", "ID", L::Indonesian},
      {"in", "", L::Indonesian},
      {"sr", "RS", L::SerboCroatian},
      {"hr", "HR", L::SerboCroatian},
      {"bs", "", L::SerboCroatian},
      {"sh", "", L::SerboCroatian},
      {"ko", "KR", L::Korean},
      {"ca", "ES", L::Catalan},
      {"hi", "IN", L::Unknown},
      {"C", "", L::Unknown},
      {"POSIX", "", L::Unknown},
      {"", "", L::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::languageFromCodes(c.language, c.region), c.expected) << c.language << " " << c.region;
  }
}

TEST(DeviceLanguage, EveryNameReadsBackInAnyCase) {
  // Relies on Unknown being the last enumerator and on the values running from 0 without gaps; the
  // bound is inclusive, so Unknown's own name must read back too.
  for (int i = 0; i <= static_cast<int>(L::Unknown); ++i) {
    const auto language = static_cast<L>(i);
    const std::string name(engine::languageName(language));
    EXPECT_EQ(engine::languageFromName(name), language) << name;
    std::string upper = name;
    // Goes through unsigned char because std::toupper is undefined for negative values other than
    // EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(engine::languageFromName(upper), language) << upper;
  }
  EXPECT_EQ(engine::languageFromName("chinesesimplified"), L::ChineseSimplified);
  // "Korea" stops a letter short and "Chinese Simplified" has a space too many, so a name must
  // match as a whole.
  for (const char* wrong : {"", "Klingon", "Korea", "Chinese Simplified"}) {
    EXPECT_FALSE(engine::languageFromName(wrong)) << wrong;
  }
}

}  // namespace
