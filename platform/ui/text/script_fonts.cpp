/*
 * Decides which font face draws each character and joins neighbours with the same face into runs.
 * familyForScript() names a family by code point range, cjkFamilyFor() settles which CJK face the
 * text uses, and assignFaces() combines both with a check that the face really has the glyph.
 * Faces come from the shared catalog, so runs can be compared by pointer.
 */
#include "platform/ui/text/script_fonts.h"

namespace engine::text {
namespace {

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool isKana(char32_t c) { return in(c, 0x3040, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0xFF66, 0xFF9F); }
bool isHangul(char32_t c) {
  return in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xA960, 0xA97F) || in(c, 0xAC00, 0xD7FF);
}
bool isHan(char32_t c) {
  return in(c, 0x2E80, 0x2FDF) || in(c, 0x3000, 0x303F) || in(c, 0x3190, 0x31EF) || in(c, 0x3200, 0x33FF) ||
         in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xF900, 0xFAFF) || in(c, 0xFE30, 0xFE4F) ||
         in(c, 0xFF00, 0xFF65) || in(c, 0xFFE0, 0xFFEF) || in(c, 0x20000, 0x3FFFF);
}

// Marks that attach to the character before them, and joiners; they stay in its run.
bool isCombining(char32_t c) {
  return in(c, 0x0300, 0x036F) || in(c, 0x1AB0, 0x1AFF) || in(c, 0x1DC0, 0x1DFF) || in(c, 0x20D0, 0x20FF) ||
         in(c, 0xFE00, 0xFE0F) || in(c, 0xFE20, 0xFE2F) || c == 0x200C || c == 0x200D;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

// Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61 and counts as Latin,
// while '[' (0x5B) becomes 0x7B, past 'z', and is shared.
std::optional<FontFamily> familyForScript(char32_t c, FontFamily cjk) {
  // ASCII letters are Latin; its digits and punctuation are shared by every script.
  if (c < 0x80) return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? std::optional(FontFamily::Sans) : std::nullopt;
  if (in(c, 0x0590, 0x05FF) || in(c, 0xFB1D, 0xFB4F)) return FontFamily::Hebrew;
  if (in(c, 0x0600, 0x06FF) || in(c, 0x0750, 0x077F) || in(c, 0x0870, 0x08FF) || in(c, 0xFB50, 0xFDFF) ||
      in(c, 0xFE70, 0xFEFF))
    return FontFamily::Arabic;
  if (in(c, 0x0900, 0x097F) || in(c, 0xA8E0, 0xA8FF) || in(c, 0x1CD0, 0x1CFF)) return FontFamily::Devanagari;
  if (in(c, 0x0E00, 0x0E7F)) return FontFamily::Thai;
  if (isKana(c) || isHangul(c) || isHan(c)) return cjk;
  // Must come before the final return, which would give marks such as U+0301 to Noto Sans and tear
  // them from their run.
  if (isCombining(c)) return std::nullopt;
  // General punctuation, currency, letter-like symbols, arrows: shared by every script.
  if (in(c, 0x2000, 0x2BFF) || c == 0x00A0) return std::nullopt;
  // Whatever no range above claims, such as accented Latin, Greek or Cyrillic, goes to Noto Sans.
  return FontFamily::Sans;
}

FontFamily cjkFamilyFor(std::string_view language, const std::vector<CodePoint>& text) {
  if (startsWith(language, "ja")) return FontFamily::CjkJapanese;
  if (startsWith(language, "ko")) return FontFamily::CjkKorean;
  // Tested before the plain "zh" prefix, which would otherwise take these keys for simplified
  // Chinese.
  if (language == "zh-rtw" || language == "zh-TW" || language == "zh-HK" || language == "zh-Hant")
    return FontFamily::CjkTraditional;
  if (startsWith(language, "zh")) return FontFamily::CjkSimplified;
  // The first kana or hangul decides and Han characters are passed over: "日本の" is Japanese because
  // of its last character, while "日本" alone ends as simplified Chinese.
  for (const CodePoint& cp : text) {
    if (isKana(cp.value)) return FontFamily::CjkJapanese;
    if (isHangul(cp.value)) return FontFamily::CjkKorean;
  }
  return FontFamily::CjkSimplified;
}

bool hasGlyph(const FontFace& face, char32_t c) { return FT_Get_Char_Index(face.face, c) != 0; }

std::vector<FaceRun> assignFaces(const std::vector<CodePoint>& text, std::size_t textBytes, bool bold, FontFamily cjk) {
  std::vector<FaceRun> runs;
  assignFaces(text, textBytes, bold, cjk, runs);
  return runs;
}

void assignFaces(const std::vector<CodePoint>& text, std::size_t textBytes, bool bold, FontFamily cjk,
                 std::vector<FaceRun>& runs) {
  FontCatalog& catalog = FontCatalog::instance();
  runs.clear();
  const FontFace* sans = nullptr;
  // Tries the preferred face, then Noto Sans, then the rest, opening further faces only while the
  // glyph is still lacking. If none has it, the preferred face is returned all the same, so the
  // character keeps its place as a missing glyph.
  const auto fallback = [&](char32_t c, const FontFace* preferred) -> const FontFace* {
    if (preferred && hasGlyph(*preferred, c)) return preferred;
    if (!sans) sans = catalog.face(FontFamily::Sans, bold);
    if (sans && hasGlyph(*sans, c)) return sans;
    // Last resorts for symbols the main faces lack; the CJK face covers most of them.
    for (FontFamily f : {FontFamily::Arabic, FontFamily::Hebrew, FontFamily::Devanagari, FontFamily::Thai, cjk}) {
      if (const FontFace* other = catalog.face(f, bold); other && hasGlyph(*other, c)) return other;
    }
    return preferred ? preferred : sans;
  };

  // Shared characters at the very start take the face of the first character with a script.
  const FontFace* current = nullptr;
  for (const CodePoint& cp : text) {
    if (auto family = familyForScript(cp.value, cjk)) {
      current = catalog.face(*family, bold);
      break;
    }
  }
  if (!current) current = catalog.face(FontFamily::Sans, bold);
  // No face at all could be opened. The runs stay empty, which layout takes as nothing to shape.
  if (!current) return;

  for (const CodePoint& cp : text) {
    const FontFace* chosen;
    if (auto family = familyForScript(cp.value, cjk)) {
      const FontFace* wanted = catalog.face(*family, bold);
      chosen = fallback(cp.value, wanted);
      // Only characters with a script move `current`. After Hebrew, digits borrowed from Noto Sans
      // leave it alone, so a space behind them is tried in the Hebrew face again.
      current = chosen;
    } else if (isCombining(cp.value) || cp.value == '\n') {
      // No glyph check here: shaping works run by run, so a mark sent to another face could not be
      // placed on its letter. A newline is not drawn.
      chosen = current;
    } else {
      chosen = fallback(cp.value, current);
    }
    if (!chosen) chosen = current;
    // A run grows only when the character follows it without a gap in bytes, so start and length
    // always describe one unbroken piece.
    if (!runs.empty() && runs.back().face == chosen && runs.back().start + runs.back().length == cp.offset) {
      runs.back().length += cp.length;
    } else {
      runs.push_back({cp.offset, cp.length, chosen});
    }
  }
  // Stretches the last run to the end of the text, so that the bytes up to textBytes have a face.
  if (!runs.empty()) runs.back().length = textBytes - runs.back().start;
}

}  // namespace engine::text
