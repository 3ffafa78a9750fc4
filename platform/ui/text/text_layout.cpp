#include "platform/ui/text/text_layout.h"

#include <raqm.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/ui/text/script_fonts.h"
#include "platform/ui/text/thai_breaks.h"
#include "platform/ui/text/utf8.h"

namespace engine::text {
namespace {

std::uint64_t layoutCounter = 0;

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool isRtlLetter(char32_t c) { return in(c, 0x0590, 0x08FF) || in(c, 0xFB1D, 0xFDFF) || in(c, 0xFE70, 0xFEFF); }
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
bool isThaiMark(char32_t c) { return c == 0x0E31 || in(c, 0x0E34, 0x0E3A) || in(c, 0x0E47, 0x0E4E); }

// HarfBuzz language tags for the game's language keys.
std::string languageTag(std::string_view key) {
  if (key == "zh-rcn") return "zh-CN";
  if (key == "zh-rtw") return "zh-TW";
  return std::string(key);
}

struct Shaped {
  std::vector<PositionedGlyph> glyphs;
  float width = 0.0f;
  float ascent = 0.0f;
  float descent = 0.0f;
};

// Shapes one line (or a whole paragraph, for measuring). Offsets are relative to `text`; `base`
// is added to the clusters so they point into the whole label text.
Shaped shape(std::string_view text, const std::vector<FaceRun>& runs, int pixels, std::string_view language,
             std::size_t base) {
  Shaped out;
  if (runs.empty()) return out;
  for (const FaceRun& run : runs) {
    FT_Set_Pixel_Sizes(run.face->face, 0, static_cast<FT_UInt>(pixels));
    const FT_Size_Metrics& m = run.face->face->size->metrics;
    out.ascent = std::max(out.ascent, static_cast<float>(m.ascender) / 64.0f);
    out.descent = std::max(out.descent, -static_cast<float>(m.descender) / 64.0f);
  }
  if (text.empty()) return out;
  raqm_t* rq = raqm_create();
  if (!rq) return out;
  raqm_set_text_utf8(rq, text.data(), text.size());
  raqm_set_par_direction(rq, RAQM_DIRECTION_DEFAULT);
  const std::string tag = languageTag(language);
  if (!tag.empty()) raqm_set_language(rq, tag.c_str(), 0, text.size());
  raqm_set_freetype_face(rq, runs.front().face->face);
  for (const FaceRun& run : runs) raqm_set_freetype_face_range(rq, run.face->face, run.start, run.length);
  // Unhinted outlines: positions scale exactly with the size, whatever the window's scale.
  raqm_set_freetype_load_flags(rq, FT_LOAD_NO_HINTING);
  raqm_set_invisible_glyph(rq, -1);
  if (raqm_layout(rq)) {
    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(rq, &count);
    float pen = 0.0f;
    out.glyphs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      const raqm_glyph_t& g = glyphs[i];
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
      pg.position = {pen + static_cast<float>(g.x_offset) / 64.0f, static_cast<float>(g.y_offset) / 64.0f};
      pg.cluster = static_cast<std::uint32_t>(g.cluster + base);
      pg.advance = static_cast<float>(g.x_advance) / 64.0f;
      out.glyphs.push_back(pg);
      pen += static_cast<float>(g.x_advance) / 64.0f;
    }
    out.width = pen;
  }
  raqm_destroy(rq);
  return out;
}

// The runs of a piece of the text, with offsets relative to the piece.
std::vector<FaceRun> runsOf(const std::vector<FaceRun>& all, std::size_t start, std::size_t end) {
  std::vector<FaceRun> out;
  for (const FaceRun& r : all) {
    const std::size_t lo = std::max(r.start, start), hi = std::min(r.start + r.length, end);
    if (lo < hi) out.push_back({lo - start, hi - lo, r.face});
  }
  return out;
}

struct Paragraph {
  std::size_t start;  // bytes, in the whole text
  std::size_t end;
  std::vector<CodePoint> chars;  // offsets in the whole text
};

class LineBuilder {
 public:
  LineBuilder(const std::string& text, const TextStyle& style, int pixels, FontFamily cjk)
      : text_(text), style_(style), pixels_(pixels), cjk_(cjk) {}

  void paragraph(const Paragraph& p, std::vector<TextLine>& out) {
    std::vector<CodePoint> local = p.chars;
    for (CodePoint& cp : local) cp.offset -= p.start;
    const std::string_view body(text_.data() + p.start, p.end - p.start);
    runs_ = assignFaces(local, body.size(), style_.bold, cjk_);
    rtl_ = paragraphIsRtl(local);
    if (style_.maxWidth <= 0.0f || body.empty()) {
      out.push_back(line(body, 0, body.size(), p.start));
      return;
    }
    Shaped whole = shape(body, runs_, pixels_, style_.language, 0);
    if (whole.width <= style_.maxWidth) {
      for (PositionedGlyph& g : whole.glyphs) g.cluster += static_cast<std::uint32_t>(p.start);
      out.push_back(finish(whole));
      return;
    }
    // Advance of each character, from the clusters of the whole paragraph.
    std::map<std::size_t, float> advance;
    measure(whole, advance);
    wrap(local, body, advance, p.start, out);
  }

  bool cutWords() const { return cutWords_; }

 private:
  static bool paragraphIsRtl(const std::vector<CodePoint>& chars) {
    for (const CodePoint& cp : chars) {
      if (isRtlLetter(cp.value)) return true;
      if (isStrongLtr(cp.value)) return false;
    }
    return false;
  }

  static void measure(const Shaped& s, std::map<std::size_t, float>& advance) {
    for (const PositionedGlyph& g : s.glyphs) advance[g.cluster] += g.advance;
  }

  float widthOf(const std::map<std::size_t, float>& advance, std::size_t from, std::size_t to) const {
    float w = 0.0f;
    for (auto it = advance.lower_bound(from); it != advance.end() && it->first < to; ++it) w += it->second;
    return w;
  }

  void wrap(const std::vector<CodePoint>& chars, std::string_view body, const std::map<std::size_t, float>& advance,
            std::size_t base, std::vector<TextLine>& out) {
    // Where a line may begin: after spaces, around CJK characters (minding the characters that
    // cannot start or end a line), and at the start of a Thai word.
    const std::vector<std::size_t> thaiWords = thaiWordStarts(chars);
    auto nextThaiWord = thaiWords.begin();
    std::vector<std::size_t> breaks;
    for (std::size_t i = 1; i < chars.size(); ++i) {
      const char32_t prev = chars[i - 1].value, c = chars[i].value;
      const bool afterSpace = isSpace(prev) && !isSpace(c);
      const bool cjk =
          (isCjkBreakable(prev) || isCjkBreakable(c)) && !noBreakBefore(c) && !noBreakAfter(prev) && !isSpace(c);
      const bool thaiWord = nextThaiWord != thaiWords.end() && *nextThaiWord == i;
      if (thaiWord) ++nextThaiWord;
      if (afterSpace || cjk || thaiWord) breaks.push_back(chars[i].offset);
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
        out.push_back(line(body, lineStart, trimmedEnd(lineStart, unitStart), base));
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
            out.push_back(line(body, lineStart, cp.offset, base));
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
    out.push_back(line(body, lineStart, trimmedEnd(lineStart, body.size()), base));
  }

  TextLine line(std::string_view body, std::size_t from, std::size_t to, std::size_t base) {
    std::vector<FaceRun> runs = runsOf(runs_, from, to);
    if (runs.empty() && !runs_.empty()) runs.push_back({0, 0, runs_.front().face});
    const Shaped s = shape(body.substr(from, to - from), runs, pixels_, style_.language, base + from);
    return finish(s);
  }

  TextLine finish(const Shaped& s) const {
    TextLine l;
    l.glyphs = s.glyphs;
    l.width = s.width;
    l.ascent = s.ascent;
    l.descent = s.descent;
    l.rightToLeft = rtl_;
    return l;
  }

  const std::string& text_;
  const TextStyle& style_;
  int pixels_;
  FontFamily cjk_;
  std::vector<FaceRun> runs_;
  bool rtl_ = false;
  bool cutWords_ = false;
};

}  // namespace

std::uint64_t layoutsMade() { return layoutCounter; }

TextLayout layoutText(std::string_view raw, const TextStyle& style) {
  ++layoutCounter;
  TextLayout layout;
  const int pixels = std::clamp(static_cast<int>(std::lround(style.pixelSize)), 1, 512);
  layout.pixelSize = static_cast<float>(pixels);
  std::string text = sanitizeUtf8(raw);
  std::erase(text, '\r');
  const std::vector<CodePoint> chars = decodeUtf8(text);
  const FontFamily cjk = cjkFamilyFor(style.language, chars);

  std::vector<Paragraph> paragraphs(1, Paragraph{0, 0, {}});
  for (const CodePoint& cp : chars) {
    if (cp.value == '\n') {
      paragraphs.back().end = cp.offset;
      paragraphs.push_back({cp.offset + 1, cp.offset + 1, {}});
    } else {
      paragraphs.back().chars.push_back(cp);
    }
  }
  paragraphs.back().end = text.size();

  LineBuilder builder(text, style, pixels, cjk);
  for (const Paragraph& p : paragraphs) builder.paragraph(p, layout.lines);
  layout.cutWords = builder.cutWords();
  // Empty lines keep the height of the text's main face.
  const FontFace* sans = FontCatalog::instance().face(FontFamily::Sans, style.bold);
  float fallbackAscent = layout.pixelSize * 0.9f, fallbackDescent = layout.pixelSize * 0.25f;
  if (sans) {
    FT_Set_Pixel_Sizes(sans->face, 0, static_cast<FT_UInt>(pixels));
    fallbackAscent = static_cast<float>(sans->face->size->metrics.ascender) / 64.0f;
    fallbackDescent = -static_cast<float>(sans->face->size->metrics.descender) / 64.0f;
  }
  for (TextLine& l : layout.lines) {
    if (l.ascent <= 0.0f) {
      l.ascent = fallbackAscent;
      l.descent = fallbackDescent;
    }
    l.height = (l.ascent + l.descent) * style.lineSpacing;
    layout.width = std::max(layout.width, l.width);
    layout.height += l.height;
  }
  return layout;
}

}  // namespace engine::text
