// Lines of Latin text in one face skip libraqm; every text the game ships, every score and
// every countdown must come out glyph for glyph as libraqm sets them.

#include "platform/ui/text/direct_shaping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "localization/csv_reader.h"
#include "platform/ui/text/text_layout.h"

namespace {

using engine::text::layoutText;
using engine::text::TextLayout;
using engine::text::TextStyle;

// The first difference between two layouts, or nothing.
std::string difference(const TextLayout& a, const TextLayout& b) {
  // The counts are compared before any indexing, because both loops take their bounds from `a` and
  // read `b` at the same index.
  std::ostringstream out;
  if (a.lines.size() != b.lines.size()) return "line count";
  // Widths, heights and positions are compared exactly, with no tolerance, so a float that differs
  // in its last bit counts as a difference.
  if (a.width != b.width || a.height != b.height || a.cutWords != b.cutWords) return "layout size";
  for (std::size_t l = 0; l < a.lines.size(); ++l) {
    const auto &x = a.lines[l], &y = b.lines[l];
    if (x.width != y.width || x.ascent != y.ascent || x.descent != y.descent || x.height != y.height ||
        x.rightToLeft != y.rightToLeft || x.glyphs.size() != y.glyphs.size()) {
      out << "line " << l;
      return out.str();
    }
    for (std::size_t g = 0; g < x.glyphs.size(); ++g) {
      const auto &p = x.glyphs[g], &q = y.glyphs[g];
      // Any of the five fields can trigger the report, but the message leaves out the face: two
      // glyphs that differ just there print the same numbers on both sides.
      if (p.face != q.face || p.index != q.index || p.position != q.position || p.cluster != q.cluster ||
          p.advance != q.advance) {
        out << "line " << l << " glyph " << g << ": id " << p.index << "/" << q.index << " x " << p.position.x << "/"
            << q.position.x << " advance " << p.advance << "/" << q.advance << " cluster " << p.cluster << "/"
            << q.cluster;
        return out.str();
      }
    }
  }
  return {};
}

// Lays the text out both ways; records a difference, and whether any line skipped libraqm.
class BothWays {
 public:
  // Direct shaping must be on when this is called, and it is on again before the early return. The
  // switch is set outside `layoutText`, so a path that left it off would send all later layouts
  // through libraqm.
  void compare(const std::string& text, const TextStyle& style) {
    const std::uint64_t before = engine::text::directShapesMade();
    const TextLayout direct = layoutText(text, style);
    // The counter is read again before the second layout, so any rise comes from the first one
    // alone.
    const bool tookDirect = engine::text::directShapesMade() != before;
    engine::text::setDirectShaping(false);
    const TextLayout raqm = layoutText(text, style);
    engine::text::setDirectShaping(true);
    // A text that did not take the direct path was laid out by libraqm twice, so comparing the two
    // would prove nothing. It counts neither as direct nor as different.
    if (!tookDirect) return;
    ++direct_;
    const std::string diff = difference(direct, raqm);
    // At most ten messages are kept, so one broken rule does not flood the output; `different_`
    // still counts the rest.
    if (!diff.empty() && failures_.size() < 10)
      failures_.push_back("\"" + text + "\" at " + std::to_string(style.pixelSize) + (style.bold ? " bold" : "") +
                          " in " + std::string(style.language) + ": " + diff);
    if (!diff.empty()) ++different_;
  }

  void expectSame() const {
    EXPECT_EQ(different_, 0);
    for (const std::string& f : failures_) ADD_FAILURE() << f;
  }
  int direct() const { return direct_; }

 private:
  int direct_ = 0;
  int different_ = 0;
  std::vector<std::string> failures_;
};

TextStyle styleAt(float pixels, bool bold, std::string_view language, float maxWidth = 0.0f) {
  TextStyle style;
  style.pixelSize = pixels;
  style.bold = bold;
  style.language = language;
  style.maxWidth = maxWidth;
  return style;
}

TEST(DirectShaping, EveryShippedTextInEveryLanguage) {
  BothWays both;
  int texts = 0;
  for (const char* file : {"localgameplay", "expp"}) {
    const CsvTable table = CSVReader::Read(file);
    ASSERT_FALSE(table.empty()) << file;
    for (const CsvRow& row : table) {
      // The column name is passed on as the language. Cells that were read as numbers hold no
      // string and are skipped, as are empty ones.
      for (const auto& [language, value] : row) {
        const std::string* text = std::get_if<std::string>(&value);
        if (!text || text->empty()) continue;
        ++texts;
        for (float pixels : {24.0f, 44.0f, 80.0f}) {
          for (bool bold : {false, true}) {
            // Each text is compared 12 times: three sizes, two weights, and once without and once
            // with a width limit of 420, so broken lines are checked too.
            both.compare(*text, styleAt(pixels, bold, language));
            both.compare(*text, styleAt(pixels, bold, language, 420.0f));
          }
        }
      }
    }
  }
  EXPECT_GT(texts, 100);
  // `compare` passes over texts that did not go direct, so without this floor the test would also
  // pass if direct shaping never ran.
  EXPECT_GT(both.direct(), 1000) << "the Latin texts should skip libraqm";
  both.expectSame();
}

TEST(DirectShaping, ScoresAtEverySize) {
  BothWays both;
  // Odd numbers use 48 pixels and even ones 116, with multiples of three in bold: 3 is bold at 48,
  // 4 is regular at 116.
  for (int n = 0; n <= 100000; ++n) both.compare(std::to_string(n), styleAt(n % 2 ? 48.0f : 116.0f, n % 3 == 0, "en"));
  for (int pixels = 12; pixels <= 200; ++pixels) {
    // A step of 7 alternates odd and even, so both weights occur at each size. That gives 143
    // numbers at 189 sizes, 27027 comparisons on top of the 100001 above.
    for (int n = 0; n <= 1000; n += 7) both.compare(std::to_string(n), styleAt(static_cast<float>(pixels), n % 2, ""));
  }
  EXPECT_GT(both.direct(), 100000);
  both.expectSame();
}

TEST(DirectShaping, CountdownsInTheLatinLanguages) {
  BothWays both;
  for (const char* language : {"en", "de", "fr", "tr", "vi", "pl", "cs"}) {
    for (int pixels : {24, 36, 48, 60, 80, 96, 150}) {
      for (int s = -5; s <= 120; ++s) {
        // For 65 seconds the texts are "65", "1:05", "x65" and "+65%"; the extra "0" keeps the
        // seconds at two digits.
        for (const std::string& text :
             {std::to_string(s), std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60),
              "x" + std::to_string(s), "+" + std::to_string(s) + "%"})
          both.compare(text, styleAt(static_cast<float>(pixels), s % 2 == 0, language));
      }
    }
  }
  both.expectSame();
}

TEST(DirectShaping, TextOutsideLatinGoesThroughLibraqm) {
  // Two of the literals are split in the middle because a hex escape takes in all hex digits that
  // follow it: written in one piece, the "b" or the "12" would become part of the escape.
  for (const char* text :
       {"\xd9\xa1\xd9\xa2\xd9\xa3", "abc \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "e\xcc\x81", "\xe0\xb8\x81\xe0\xb8\xb2",
        "a\xc2\xad"
        "b",
        "\xe2\x80\x8f"
        "12"}) {
    const std::uint64_t before = engine::text::directShapesMade();
    // The layout itself is dropped; what matters is that the counter stands still.
    layoutText(text, styleAt(48.0f, false, ""));
    EXPECT_EQ(engine::text::directShapesMade(), before) << text;
  }
}

}  // namespace
