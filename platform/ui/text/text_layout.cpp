#include "platform/ui/text/text_layout.h"

#include <raqm.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/ui/text/direct_shaping.h"
#include "platform/ui/text/script_fonts.h"
#include "platform/ui/text/thai_breaks.h"
#include "platform/ui/text/utf8.h"

namespace engine::text {
namespace {

std::uint64_t layoutCounter = 0;

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool isRtlLetter(char32_t c) { return in(c, 0x0590, 0x08FF) || in(c, 0xFB1D, 0xFDFF) || in(c, 0xFE70, 0xFEFF); }
// Works by exclusion: Thai, Devanagari, kana and Han count as left-to-right here, while digits,
// shared punctuation and marks leave the direction open.
bool isStrongLtr(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return !isRtlLetter(c) && !in(c, 0x2000, 0x2BFF) && !in(c, 0x0300, 0x036F) && !in(c, 0x3000, 0x303F) &&
         !in(c, 0xFF00, 0xFF20) && c != 0x00A0;
}

bool isSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == '\t'; }

bool isCjkBreakable(char32_t c) {
  return in(c, 0x3040, 0x30FF) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xF900, 0xFAFF) ||
         in(c, 0x3000, 0x303F) || in(c, 0xFF00, 0xFFEF);
}
// Characters that must not start a line, and ones that must not end it.
bool noBreakBefore(char32_t c) {
  static const std::u32string closers =
      U"、。，．・：；？！）」』】〕〉》ー々ゝゞヽヾぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?)]}%";
  return closers.find(c) != std::u32string::npos;
}
bool noBreakAfter(char32_t c) {
  static const std::u32string openers = U"（「『【〔〈《([{";
  return openers.find(c) != std::u32string::npos;
}
// Punctuation that closes a phrase: a line may always begin after it.
bool endsPhrase(char32_t c) {
  static const std::u32string marks = U"、。，．：；？！）」』】〕〉》";
  return marks.find(c) != std::u32string::npos;
}
// U+200B ZERO WIDTH SPACE: where a text that runs its words together may break.
constexpr char32_t kBreakMark = 0x200B;
// Japanese and Chinese write without spaces, and a line broken at any character may split a word
// ("リスター/ト"). In those languages a run of CJK characters breaks only where the text marks a
// phrase boundary, after closing punctuation and at spaces; an unmarked run holds together like a
// word.
bool breaksAtPhrases(std::string_view language) {
  return language == "ja" || language == "zh-rcn" || language == "zh-rtw";
}
bool isThaiMark(char32_t c) { return c == 0x0E31 || in(c, 0x0E34, 0x0E3A) || in(c, 0x0E47, 0x0E4E); }

// HarfBuzz language tags for the game's language keys.
std::string_view languageTag(std::string_view key) {
  if (key == "zh-rcn") return "zh-CN";
  if (key == "zh-rtw") return "zh-TW";
  return key;
}

// Needs at least one run and faces already set to their size. If raqm fails, `out` keeps the empty
// glyph list and zero width that shape() gave it.
void shapeWithRaqm(std::string_view text, const std::vector<FaceRun>& runs, std::string_view language, std::size_t base,
                   TextLine& out) {
  raqm_t* rq = raqm_create();
  if (!rq) return;
  raqm_set_text_utf8(rq, text.data(), text.size());
  raqm_set_par_direction(rq, RAQM_DIRECTION_DEFAULT);
  // A copy, because raqm wants a zero-terminated string and a string_view need not be one.
  const std::string tag(languageTag(language));
  if (!tag.empty()) raqm_set_language(rq, tag.c_str(), 0, text.size());
  // raqm refuses to lay out text with a character that has no face, so the first face covers
  // everything before the ranges replace it.
  raqm_set_freetype_face(rq, runs.front().face->face);
  for (const FaceRun& run : runs) raqm_set_freetype_face_range(rq, run.face->face, run.start, run.length);
  // Unhinted outlines: positions scale exactly with the size, whatever the window's scale.
  raqm_set_freetype_load_flags(rq, FT_LOAD_NO_HINTING);
  // With -1 invisible characters, such as joiners, give no glyph at all instead of a space glyph.
  raqm_set_invisible_glyph(rq, -1);
  if (raqm_layout(rq)) {
    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(rq, &count);
    // Glyphs come in visual order, so the pen moves from left to right even in Hebrew, where the
    // clusters then run backwards.
    float pen = 0.0f;
    out.glyphs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      const raqm_glyph_t& g = glyphs[i];
      // raqm reports the FreeType face, but the atlas needs the catalog's entry, so it is found
      // again through the runs.
      const FontFace* face = runs.front().face;
      for (const FaceRun& run : runs) {
        if (run.face->face == g.ftface) {
          face = run.face;
          break;
        }
      }
      PositionedGlyph pg;
      pg.face = face;
      pg.index = g.index;
      // raqm's units are 1/64 pixel: an advance of 640 moves the pen 10 pixels. The offsets shift
      // this glyph alone and leave the pen as it is.
      pg.position = {pen + static_cast<float>(g.x_offset) / 64.0f, static_cast<float>(g.y_offset) / 64.0f};
      pg.cluster = static_cast<std::uint32_t>(g.cluster + base);
      pg.advance = static_cast<float>(g.x_advance) / 64.0f;
      out.glyphs.push_back(pg);
      pen += static_cast<float>(g.x_advance) / 64.0f;
    }
    out.width = pen;
  }
  raqm_destroy(rq);
}

// Shapes one line (or a whole paragraph, for measuring) into `out`. Offsets are relative to
// `text`; `base` is added to the clusters so they point into the whole label text.
void shape(std::string_view text, const std::vector<FaceRun>& runs, int pixels, std::string_view language,
           std::size_t base, TextLine& out) {
  out.glyphs.clear();
  out.width = out.ascent = out.descent = 0.0f;
  if (runs.empty()) return;
  // The tallest ascent and deepest descent of the faces win, so mixed scripts fit on one line.
  // FreeType's descender is negative below the baseline, hence the sign: -320 gives 5 pixels.
  for (const FaceRun& run : runs) {
    FT_Set_Pixel_Sizes(run.face->face, 0, static_cast<FT_UInt>(pixels));
    const FT_Size_Metrics& m = run.face->face->size->metrics;
    out.ascent = std::max(out.ascent, static_cast<float>(m.ascender) / 64.0f);
    out.descent = std::max(out.descent, -static_cast<float>(m.descender) / 64.0f);
  }
  if (text.empty()) return;
  // The direct way takes one face only. When it returns false nothing was shaped, and raqm does
  // the line instead.
  if (runs.size() == 1 && shapesDirectly(text) &&
      shapeDirectly(text, *runs.front().face, languageTag(language), base, out.glyphs, out.width))
    return;
  shapeWithRaqm(text, runs, language, base, out);
}

// The runs of a piece of the text, with offsets relative to the piece.
void runsOf(const std::vector<FaceRun>& all, std::size_t start, std::size_t end, std::vector<FaceRun>& out) {
  // Clips each run to the piece. With runs 0 to 10 and 10 to 25, the piece 6 to 18 gets {0, 4} and
  // {4, 8}. An empty piece gets none.
  out.clear();
  for (const FaceRun& r : all) {
    const std::size_t lo = std::max(r.start, start), hi = std::min(r.start + r.length, end);
    if (lo < hi) out.push_back({lo - start, hi - lo, r.face});
  }
}

struct Paragraph {
  std::size_t start;  // bytes, in the whole text
  std::size_t end;
  std::size_t firstChar;  // its characters in the text's code points, newline excluded
  std::size_t lastChar;
};

// What a layout needs on the way, kept from one layout to the next so that laying out a text
// like the last one allocates nothing.
struct Scratch {
  std::string text;
  std::vector<CodePoint> chars;
  std::vector<Paragraph> paragraphs;
  std::vector<CodePoint> paragraphChars;  // offsets in the paragraph
  std::vector<FaceRun> runs;
  std::vector<FaceRun> lineRuns;
  TextLine whole;
};

Scratch& scratch() {
  thread_local Scratch kept;
  return kept;
}

class LineBuilder {
 public:
  LineBuilder(const TextStyle& style, int pixels, FontFamily cjk, Scratch& scratch, std::vector<TextLine>& lines)
      : style_(style), pixels_(pixels), cjk_(cjk), s_(scratch), lines_(lines) {}

  void paragraph(const Paragraph& p) {
    std::vector<CodePoint>& local = s_.paragraphChars;
    local.assign(s_.chars.begin() + static_cast<std::ptrdiff_t>(p.firstChar),
                 s_.chars.begin() + static_cast<std::ptrdiff_t>(p.lastChar));
    // Runs, clusters and breaks are counted from the paragraph's start; p.start is added back only
    // in the finished glyphs.
    for (CodePoint& cp : local) cp.offset -= p.start;
    const std::string_view body(s_.text.data() + p.start, p.end - p.start);
    assignFaces(local, body.size(), style_.bold, cjk_, s_.runs);
    rtl_ = paragraphIsRtl(local);
    // A width of zero or less means no wrapping. An empty paragraph also goes this way and still
    // makes a line.
    if (style_.maxWidth <= 0.0f || body.empty()) {
      line(body, 0, body.size(), p.start);
      return;
    }
    TextLine& whole = s_.whole;
    // Base 0 keeps the clusters relative to the paragraph, as the widths in wrap() need them.
    shape(body, s_.runs, pixels_, style_.language, 0, whole);
    if (whole.width <= style_.maxWidth) {
      TextLine& l = nextLine();
      // Copied rather than moved, so both vectors keep their room for the next layout.
      l.glyphs.assign(whole.glyphs.begin(), whole.glyphs.end());
      for (PositionedGlyph& g : l.glyphs) g.cluster += static_cast<std::uint32_t>(p.start);
      l.width = whole.width;
      l.ascent = whole.ascent;
      l.descent = whole.descent;
      return;
    }
    // Advance of each character, from the clusters of the whole paragraph.
    std::map<std::size_t, float> advance;
    measure(whole, advance);
    wrap(local, body, advance, p.start);
  }

  bool cutWords() const { return cutWords_; }
  std::size_t linesUsed() const { return used_; }

 private:
  // The first character with a clear direction decides: in "123 שלום" the digits and the space are
  // passed over and the paragraph is right-to-left. With none, it is left-to-right.
  static bool paragraphIsRtl(const std::vector<CodePoint>& chars) {
    for (const CodePoint& cp : chars) {
      if (isRtlLetter(cp.value)) return true;
      if (isStrongLtr(cp.value)) return false;
    }
    return false;
  }

  // Glyphs of one cluster are added together. A ligature "fi" at byte 3, 12 pixels wide, puts 12
  // at 3 and nothing at 4.
  static void measure(const TextLine& s, std::map<std::size_t, float>& advance) {
    for (const PositionedGlyph& g : s.glyphs) advance[g.cluster] += g.advance;
  }

  float widthOf(const std::map<std::size_t, float>& advance, std::size_t from, std::size_t to) const {
    float w = 0.0f;
    for (auto it = advance.lower_bound(from); it != advance.end() && it->first < to; ++it) w += it->second;
    return w;
  }

  void wrap(const std::vector<CodePoint>& chars, std::string_view body, const std::map<std::size_t, float>& advance,
            std::size_t base) {
    // Where a line may begin: after spaces and break marks, around CJK characters (between
    // phrases only in Japanese and Chinese; minding the characters that cannot start or end a
    // line), and at the start of a Thai word.
    const bool phrases = breaksAtPhrases(style_.language);
    const std::vector<std::size_t> thaiWords = thaiWordStarts(chars);
    auto nextThaiWord = thaiWords.begin();
    std::vector<std::size_t> breaks;
    for (std::size_t i = 1; i < chars.size(); ++i) {
      const char32_t prev = chars[i - 1].value, c = chars[i].value;
      const bool afterSpace = isSpace(prev) && !isSpace(c);
      const bool afterMark = prev == kBreakMark && !isSpace(c);
      const bool cjkPair = phrases ? endsPhrase(prev) : isCjkBreakable(prev) || isCjkBreakable(c);
      const bool cjk = cjkPair && !noBreakBefore(c) && !noBreakAfter(prev) && !isSpace(c);
      const bool thaiWord = nextThaiWord != thaiWords.end() && *nextThaiWord == i;
      if (thaiWord) ++nextThaiWord;
      if (afterSpace || afterMark || cjk || thaiWord) breaks.push_back(chars[i].offset);
    }
    breaks.push_back(body.size());

    const float limit = style_.maxWidth;
    std::size_t lineStart = 0, unitStart = 0;
    float lineWidth = 0.0f;
    const auto trimmedEnd = [&](std::size_t from, std::size_t to) {
      while (to > from && (body[to - 1] == ' ' || body[to - 1] == '\t')) --to;
      return to;
    };
    for (std::size_t unitEnd : breaks) {
      const float unitWidth = widthOf(advance, unitStart, trimmedEnd(unitStart, unitEnd));
      if (lineWidth > 0.0f && lineWidth + unitWidth > limit) {
        line(body, lineStart, trimmedEnd(lineStart, unitStart), base);
        lineStart = unitStart;
        lineWidth = 0.0f;
      }
      if (unitWidth > limit) {
        // A word longer than a line: cut it between characters (never before a mark).
        float w = 0.0f;
        for (const CodePoint& cp : chars) {
          if (cp.offset < unitStart || cp.offset >= unitEnd) continue;
          const float a = widthOf(advance, cp.offset, cp.offset + cp.length);
          const bool mark = isThaiMark(cp.value) || in(cp.value, 0x0300, 0x036F) || in(cp.value, 0x0900, 0x0903) ||
                            in(cp.value, 0x093A, 0x094F) || in(cp.value, 0x0962, 0x0963);
          if (w > 0.0f && w + a > limit && !mark && cp.offset > lineStart) {
            cutWords_ = true;
            line(body, lineStart, cp.offset, base);
            lineStart = cp.offset;
            w = 0.0f;
          }
          w += a;
        }
        lineWidth = w;
      } else {
        lineWidth += widthOf(advance, unitStart, unitEnd);
      }
      unitStart = unitEnd;
    }
    line(body, lineStart, trimmedEnd(lineStart, body.size()), base);
  }

  // The layout's next line, emptied; lines kept from an earlier layout keep their capacity.
  TextLine& nextLine() {
    // Growing the vector can move its lines, so a reference from an earlier call must not be used
    // after this one.
    if (used_ == lines_.size()) lines_.emplace_back();
    TextLine& l = lines_[used_++];
    l.glyphs.clear();
    l.width = l.ascent = l.descent = l.height = 0.0f;
    l.rightToLeft = rtl_;
    return l;
  }

  void line(std::string_view body, std::size_t from, std::size_t to, std::size_t base) {
    std::vector<FaceRun>& runs = s_.lineRuns;
    runsOf(s_.runs, from, to, runs);
    // An empty piece has no runs, so it borrows the paragraph's first face to get a height. An
    // empty paragraph has none to lend and is given its height in layoutText().
    if (runs.empty() && !s_.runs.empty()) runs.push_back({0, 0, s_.runs.front().face});
    shape(body.substr(from, to - from), runs, pixels_, style_.language, base + from, nextLine());
  }

  const TextStyle& style_;
  int pixels_;
  FontFamily cjk_;
  Scratch& s_;
  std::vector<TextLine>& lines_;
  std::size_t used_ = 0;
  bool rtl_ = false;
  bool cutWords_ = false;
};

}  // namespace

std::uint64_t layoutsMade() { return layoutCounter; }

TextLayout layoutText(std::string_view raw, const TextStyle& style) {
  TextLayout layout;
  layoutText(raw, style, layout);
  return layout;
}

void layoutText(std::string_view raw, const TextStyle& style, TextLayout& layout) {
  ++layoutCounter;
  Scratch& s = scratch();
  // Rounded, then held to 1 to 512: 0.3 becomes 1, 14.5 becomes 15 and 900 becomes 512. The layout
  // reports this size, not the one asked for.
  const int pixels = std::clamp(static_cast<int>(std::lround(style.pixelSize)), 1, 512);
  layout.pixelSize = static_cast<float>(pixels);
  layout.width = layout.height = 0.0f;
  sanitizeUtf8(raw, s.text);
  // Makes "\r\n" a plain newline. Clusters count bytes of this cleaned text, so they can differ
  // from offsets in `raw`.
  std::erase(s.text, '\r');
  decodeUtf8(s.text, s.chars);
  const FontFamily cjk = cjkFamilyFor(style.language, s.chars);

  s.paragraphs.clear();
  // There is one paragraph even for empty text, so it still gets a line and a height. "ab\ncd"
  // gives bytes 0 to 2 and 3 to 5; a newline at the very end adds an empty line.
  s.paragraphs.push_back({0, 0, 0, 0});
  for (std::size_t i = 0; i < s.chars.size(); ++i) {
    const CodePoint& cp = s.chars[i];
    if (cp.value == '\n') {
      s.paragraphs.back().end = cp.offset;
      s.paragraphs.push_back({cp.offset + 1, cp.offset + 1, i + 1, i + 1});
    } else {
      s.paragraphs.back().lastChar = i + 1;
    }
  }
  s.paragraphs.back().end = s.text.size();

  LineBuilder builder(style, pixels, cjk, s, layout.lines);
  for (const Paragraph& p : s.paragraphs) builder.paragraph(p);
  // Drops lines left from an earlier, longer layout; it must wait until the last paragraph has
  // been built.
  layout.lines.resize(builder.linesUsed());
  layout.cutWords = builder.cutWords();
  // Empty lines keep the height of the text's main face.
  const FontFace* sans = FontCatalog::instance().face(FontFamily::Sans, style.bold);
  // Used when no face could be opened: at 20 pixels the ascent is 18 and the descent 5.
  float fallbackAscent = layout.pixelSize * 0.9f, fallbackDescent = layout.pixelSize * 0.25f;
  if (sans) {
    // The text may not have used this face, so its metrics could still belong to another size.
    FT_Set_Pixel_Sizes(sans->face, 0, static_cast<FT_UInt>(pixels));
    fallbackAscent = static_cast<float>(sans->face->size->metrics.ascender) / 64.0f;
    fallbackDescent = -static_cast<float>(sans->face->size->metrics.descender) / 64.0f;
  }
  for (TextLine& l : layout.lines) {
    // Ascent is still 0 where shape() had no face to measure, as in an empty paragraph.
    if (l.ascent <= 0.0f) {
      l.ascent = fallbackAscent;
      l.descent = fallbackDescent;
    }
    // Spacing stretches the line's height alone; ascent and descent keep the face's own values.
    l.height = (l.ascent + l.descent) * style.lineSpacing;
    layout.width = std::max(layout.width, l.width);
    layout.height += l.height;
  }
}

}  // namespace engine::text
