#include "platform/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/text/font_catalog.h"
#include "platform/ui/text/script_fonts.h"
#include "platform/ui/text/utf8.h"
#include "tests/ui/language_samples.h"

namespace {

using engine::text::FontCatalog;
using engine::text::FontFamily;
using engine::text::layoutText;
using engine::text::TextLayout;
using engine::text::TextStyle;

// The default maxWidth of 0 sets no wrapping width. Only line feeds then split the text: the
// samples must come out as one line and "one\n\ntwo" as three.
TextLayout layout(std::string_view text, std::string_view language, float maxWidth = 0.0f) {
  TextStyle style;
  style.pixelSize = 48.0f;
  style.language = language;
  style.maxWidth = maxWidth;
  return layoutText(text, style);
}

// The family that should write the letters of each language.
FontFamily expectedFamily(std::string_view key) {
  static const std::map<std::string_view, FontFamily> special{
      {"ja", FontFamily::CjkJapanese},        {"ko", FontFamily::CjkKorean}, {"zh-rcn", FontFamily::CjkSimplified},
      {"zh-rtw", FontFamily::CjkTraditional}, {"ar", FontFamily::Arabic},    {"he", FontFamily::Hebrew},
      {"hi", FontFamily::Devanagari},         {"th", FontFamily::Thai}};
  // A key outside the map, such as "ru", "el" or "vi", expects Sans, which has to cover Cyrillic,
  // Greek and Latin alike.
  auto it = special.find(key);
  return it == special.end() ? FontFamily::Sans : it->second;
}

class EveryLanguage : public ::testing::TestWithParam<LanguageSample> {};

// Every character of the sample sits in a face that has it, the letters in their script's
// family, and the shaped line has no missing-glyph box.
TEST_P(EveryLanguage, EveryCharacterHasAGlyphInItsFace) {
  const LanguageSample& sample = GetParam();
  const auto chars = engine::text::decodeUtf8(sample.text);
  // Chosen once for the whole sample and then handed to assignFaces. The key matters because
  // Chinese and Japanese share Han code points, so the characters alone may not tell which family
  // to use.
  const FontFamily cjk = engine::text::cjkFamilyFor(sample.key, chars);
  const auto runs = engine::text::assignFaces(chars, sample.text.size(), false, cjk);
  ASSERT_FALSE(runs.empty());
  bool scriptFaceUsed = false;
  for (const auto& cp : chars) {
    // A run covers the bytes from start up to, but not including, start + length, and a character
    // belongs to the run holding its first byte. If no run does, the assertion below leaves the
    // test before run is dereferenced.
    auto run = std::find_if(runs.begin(), runs.end(),
                            [&](const auto& r) { return cp.offset >= r.start && cp.offset < r.start + r.length; });
    ASSERT_NE(run, runs.end());
    ASSERT_NE(run->face, nullptr);
    EXPECT_TRUE(run->face->exact) << "a stand-in face for " << engine::text::familyName(run->face->family);
    if (cp.value != ' ') {
      EXPECT_TRUE(engine::text::hasGlyph(*run->face, cp.value))
          << sample.key << ": U+" << std::hex << static_cast<unsigned>(cp.value) << " not in "
          << engine::text::familyName(run->face->family);
    }
    // One character in the expected family is enough, since digits and punctuation may come from
    // another face: in the "he" sample the letters need Hebrew while the digits fall back to Sans.
    scriptFaceUsed = scriptFaceUsed || run->face->family == expectedFamily(sample.key);
  }
  EXPECT_TRUE(scriptFaceUsed) << sample.key << " never used " << engine::text::familyName(expectedFamily(sample.key));

  const TextLayout shaped = layout(sample.text, sample.key);
  ASSERT_EQ(shaped.lines.size(), 1u);
  ASSERT_FALSE(shaped.lines[0].glyphs.empty());
  // Index 0 is the .notdef glyph in TrueType and OpenType fonts, so a character lost during
  // shaping shows up here even if hasGlyph found it in the face.
  for (const auto& g : shaped.lines[0].glyphs) EXPECT_NE(g.index, 0u) << sample.key << " at byte " << g.cluster;
  EXPECT_GT(shaped.width, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryLanguage, ::testing::ValuesIn(kLanguageSamples), [](const auto& info) {
  std::string name(info.param.key);
  // GoogleTest accepts only letters, digits and underscores in these names, so "zh-rcn" becomes
  // "zh_rcn".
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

// Takes a byte offset as std::string::find gives it and returns the x of the first glyph with
// exactly that cluster. An offset inside a multi-byte character, or one merged into an earlier
// cluster by a ligature, has no match: the failure is recorded and the test runs on with 0.
float xOfCluster(const engine::text::TextLine& line, std::size_t byte) {
  for (const auto& g : line.glyphs) {
    if (g.cluster == byte) return g.position.x;
  }
  ADD_FAILURE() << "no glyph for byte " << byte;
  return 0.0f;
}

TEST(BidiText, ArabicRunsRightToLeftWithItsNumberReadingLeftToRight) {
  const std::string text = "اكتمل المستوى 12!";
  const TextLayout shaped = layout(text, "ar");
  ASSERT_EQ(shaped.lines.size(), 1u);
  const auto& line = shaped.lines[0];
  EXPECT_TRUE(line.rightToLeft);
  // The first word is read first, so it is set at the right end.
  const float firstLetter = xOfCluster(line, 0);
  const float lastWordLetter = xOfCluster(line, text.find("المستوى"));
  EXPECT_GT(firstLetter, lastWordLetter);
  // The number keeps its digits in reading order, left of the words.
  const float one = xOfCluster(line, text.find('1'));
  const float two = xOfCluster(line, text.find('2'));
  EXPECT_LT(one, two);
  EXPECT_LT(two, lastWordLetter);
}

TEST(BidiText, HebrewDigitsFallBackToNotoSansInPlace) {
  const std::string text = "שלב 12";
  const TextLayout shaped = layout(text, "he");
  const auto& line = shaped.lines.at(0);
  EXPECT_TRUE(line.rightToLeft);
  for (const auto& g : line.glyphs) {
    // Each Hebrew letter takes two bytes, so the space is at byte 6 and '1' at byte 7. Clusters 0
    // to 6, the space included, must use Hebrew, and 7 and 8 Sans.
    const bool digit = g.cluster >= text.find('1');
    EXPECT_EQ(g.face->family, digit ? FontFamily::Sans : FontFamily::Hebrew) << "byte " << g.cluster;
  }
  // Words from the right: the digits end up left of the Hebrew word.
  EXPECT_LT(xOfCluster(line, text.find('1')), xOfCluster(line, 0));
  EXPECT_LT(xOfCluster(line, text.find('1')), xOfCluster(line, text.find('2')));
}

TEST(Wrapping, LinesStayWithinTheWidthInSpacedAndUnspacedScripts) {
  struct Case {
    std::string_view key;
    std::string_view text;
  };
  const Case cases[] = {
      {"en", "Turn the tower so that the ball drops through the gaps, and never touch the dark segments."},
      {"ja", "タワーを回してボールを隙間から落としましょう。黒い部分に触れるとゲームオーバーです。"},
      {"th", "หมุนหอคอยเพื่อให้ลูกบอลตกลงผ่านช่องว่างและอย่าแตะส่วนสีดำ"},
      {"ar", "أدر البرج حتى تسقط الكرة عبر الفجوات ولا تلمس الأجزاء الداكنة أبدا"},
  };
  constexpr float kWidth = 420.0f;
  for (const Case& c : cases) {
    const TextLayout shaped = layout(c.text, c.key, kWidth);
    // The Japanese and Thai texts contain no spaces, so a second line shows that breaks are found
    // without them.
    EXPECT_GE(shaped.lines.size(), 2u) << c.key;
    std::size_t glyphs = 0;
    for (const auto& line : shaped.lines) {
      EXPECT_LE(line.width, kWidth + 1.0f) << c.key;
      glyphs += line.glyphs.size();
      for (const auto& g : line.glyphs) EXPECT_NE(g.index, 0u) << c.key;
    }
    EXPECT_GT(glyphs, 10u) << c.key;
    // The tolerance leaves room for line gaps and for lines whose faces have other metrics. Four
    // lines of 70 make 280; a total height of 300 is off by 20 and passes, as 75 is allowed.
    EXPECT_NEAR(shaped.height, shaped.lines.size() * (shaped.lines[0].ascent + shaped.lines[0].descent),
                shaped.height * 0.25f)
        << c.key;
  }
}

// The text of each line, by the clusters of its glyphs (a break mark draws no glyph of its own).
std::vector<std::string> lineTexts(const TextLayout& shaped, std::string_view text) {
  std::vector<std::size_t> starts;
  for (const auto& line : shaped.lines) {
    std::size_t first = text.size();
    for (const auto& g : line.glyphs) first = std::min<std::size_t>(first, g.cluster);
    starts.push_back(first);
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    std::string piece(text.substr(starts[i], (i + 1 < starts.size() ? starts[i + 1] : text.size()) - starts[i]));
    std::erase(piece, ' ');
    for (std::size_t at; (at = piece.find("\u200B")) != std::string::npos;) piece.erase(at, 3);
    out.push_back(piece);
  }
  return out;
}

// Japanese and Chinese lines break between phrases: at the break marks the translators put in,
// after closing punctuation, never inside an unmarked run, which holds together like a word (and
// is cut only when it is longer than a line on its own). Other languages still break between
// any two CJK characters. CJK characters are 48 pixels wide at 48 pixels.
TEST(Wrapping, JapaneseAndChineseBreakOnlyBetweenPhrases) {
  struct Case {
    const char* what;
    std::string_view key;
    std::string_view text;
    float width;
    std::vector<std::string> lines;
    bool cut;
  };
  const Case cases[] = {
      {"at the mark, not after four characters", "ja", "メイン\u200Bメニュー", 200, {"メイン", "メニュー"}, false},
      {"phrases fill a line before it breaks",
       "ja",
       "タップして\u200B羽ばたき、パイプの\u200Bすき間を",
       500,
       {"タップして羽ばたき、", "パイプのすき間を"},
       false},
      {"after closing punctuation without a mark",
       "ja",
       "準備はいいですか？ボールを",
       450,
       {"準備はいいですか？", "ボールを"},
       false},
      {"an unmarked word longer than the line is cut", "ja", "リスタート", 200, {"リスター", "ト"}, true},
      {"simplified Chinese", "zh-rcn", "左右拖动\u200B来旋转\u200B高塔", 300, {"左右拖动", "来旋转高塔"}, false},
      {"traditional Chinese", "zh-rtw", "要返回\u200B主選單嗎？", 300, {"要返回", "主選單嗎？"}, false},
      {"a CJK word in another language breaks anywhere", "en", "リスタート", 200, {"リスター", "ト"}, false},
  };
  for (const Case& c : cases) {
    const TextLayout shaped = layout(c.text, c.key, c.width);
    EXPECT_EQ(lineTexts(shaped, c.text), c.lines) << c.what;
    EXPECT_EQ(shaped.cutWords, c.cut) << c.what;
    for (const auto& line : shaped.lines) EXPECT_LE(line.width, c.width + 1.0f) << c.what;
  }
}

TEST(Wrapping, ParagraphBreaksAndBrokenBytesNeverFail) {
  // The bytes 0xFF and 0xFE never occur in valid UTF-8. The space after \xfe also ends the escape,
  // which would otherwise take in any hex digits that followed.
  const TextLayout shaped = layout("one\n\ntwo \xff\xfe three", "en");
  ASSERT_EQ(shaped.lines.size(), 3u);
  EXPECT_TRUE(shaped.lines[1].glyphs.empty());
  EXPECT_GT(shaped.lines[1].ascent, 0.0f);  // an empty line still takes its height
  for (const auto& g : shaped.lines[2].glyphs) EXPECT_NE(g.index, 0u);
}

// Faces open only when a text needs them: an English run never opens the large CJK collection.
// Checked in a fresh process so that no other test has opened faces first.
TEST(LazyFaces, AnEnglishRunOpensOnlyNotoSans) {
  // The threadsafe style starts the test binary again for the statement below instead of only
  // forking, so faces opened earlier in this process are not inherited. The outcome returns as the
  // exit code, 0 only if all three conditions hold; the loaded count must go from 1 after the
  // English text to exactly 2 after the Japanese.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        layout("Level 12 complete! Best score: 345", "en");
        FontCatalog& fonts = FontCatalog::instance();
        const bool onlySans = fonts.loadedCount() == 1 && fonts.isLoaded(FontFamily::Sans, false);
        const bool noCjk =
            !fonts.isLoaded(FontFamily::CjkJapanese, false) && !fonts.isLoaded(FontFamily::CjkSimplified, false) &&
            !fonts.isLoaded(FontFamily::CjkKorean, false) && !fonts.isLoaded(FontFamily::CjkTraditional, false);
        layout("レベル12", "ja");
        const bool japaneseOnly = fonts.isLoaded(FontFamily::CjkJapanese, false) &&
                                  !fonts.isLoaded(FontFamily::CjkKorean, false) && fonts.loadedCount() == 2;
        std::exit(onlySans && noCjk && japaneseOnly ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
