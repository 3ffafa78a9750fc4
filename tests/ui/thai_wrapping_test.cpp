// Thai writes a sentence without spaces; its lines may break only between words.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/utf8.h"

namespace {

using engine::text::TextLayout;

// "Touch and hold the screen, then drag your finger left or right to turn the tower so the ball
// drops through the gaps to the ground without hitting the red parts", word by word as libthai
// splits it.
const std::vector<std::string> kWords = {"แตะ", "หน้า", "จอ",     "ค้าง", "ไว้",  "แล้ว", "ลาก",   "นิ้ว", "ไป",
                                         "ทาง", "ซ้าย", "หรือ",    "ขวา", "เพื่อ", "หมุน", "หอคอย", "ให้", "ลูกบอล",
                                         "ตก",  "ผ่าน", "ช่องว่าง", "ลง",  "ไป",  "จน",  "ถึง",    "พื้น", "โดย",
                                         "ไม่",  "ชน",  "ส่วน",    "ที่",   "เป็น", "สี",   "แดง"};

// Above, below and after a consonant: the marks and vowels that belong to the letter before them.
bool isCombining(char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }

// The byte where each line starts: the first character any of its glyphs came from.
std::vector<std::size_t> lineStarts(const TextLayout& layout) {
  std::vector<std::size_t> starts;
  for (const auto& line : layout.lines) {
    std::size_t first = SIZE_MAX;
    for (const auto& g : line.glyphs) first = std::min<std::size_t>(first, g.cluster);
    starts.push_back(first);
  }
  return starts;
}

TEST(ThaiWrapping, ALongSentenceBreaksOnlyBetweenWords) {
  std::string sentence;
  std::set<std::size_t> wordStarts;
  for (const std::string& word : kWords) {
    wordStarts.insert(sentence.size());
    sentence += word;
  }
  std::set<std::size_t> combining;
  for (const auto& cp : engine::text::decodeUtf8(sentence)) {
    if (isCombining(cp.value)) combining.insert(cp.offset);
  }

  engine::text::TextStyle style;
  style.pixelSize = 48.0f;
  style.language = "th";
  const TextLayout oneLine = engine::text::layoutText(sentence, style);
  for (const float width : {260.0f, 420.0f, 640.0f}) {
    style.maxWidth = width;
    const TextLayout layout = engine::text::layoutText(sentence, style);
    ASSERT_GE(layout.lines.size(), 3u) << width;
    EXPECT_FALSE(layout.cutWords) << width;
    const std::vector<std::size_t> starts = lineStarts(layout);
    EXPECT_EQ(starts.front(), 0u);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      EXPECT_LE(layout.lines[i].width, width + 1.0f) << width << " line " << i;
      EXPECT_TRUE(wordStarts.count(starts[i]))
          << width << ": line " << i << " starts inside a word, at byte " << starts[i];
      EXPECT_FALSE(combining.count(starts[i])) << width << ": line " << i << " starts with a mark";
    }
    // Every letter is on some line, in order: the lines start further and further in.
    EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end())) << width;
    std::size_t glyphs = 0;
    for (const auto& line : layout.lines) glyphs += line.glyphs.size();
    EXPECT_EQ(glyphs, oneLine.lines.at(0).glyphs.size()) << width;
  }
}

// Around Thai, breaks stay what they were: after spaces, and none between a Thai word and the
// digits that follow it without a space.
TEST(ThaiWrapping, BreaksAroundThaiFollowTheSpaces) {
  const std::string text = "ผ่านด่าน12 แล้ว";
  engine::text::TextStyle style;
  style.pixelSize = 48.0f;
  style.language = "th";
  style.maxWidth = 200.0f;
  const TextLayout layout = engine::text::layoutText(text, style);
  const std::vector<std::size_t> starts = lineStarts(layout);
  for (std::size_t start : starts) {
    EXPECT_TRUE(start == 0 || start == text.find("ด่าน") || start == text.find("แล้ว")) << "byte " << start;
  }
  EXPECT_NE(std::find(starts.begin(), starts.end(), text.find("แล้ว")), starts.end());
}

}  // namespace
