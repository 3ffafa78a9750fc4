#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/text/font_catalog.h"
#include "platform/ui/text/utf8.h"

namespace engine::text {

// The family that writes a character's script, or nothing for characters every script shares
// (spaces, digits, punctuation, combining marks), which go with the run around them.
// `cjk` is the Chinese-Japanese-Korean family chosen for this text.
std::optional<FontFamily> familyForScript(char32_t c, FontFamily cjk);

// Which CJK face a text uses: from the language when one is given ("ja", "ko", "zh-rcn",
// "zh-rtw", also "zh-CN", "zh-TW", "zh-HK"), else from the text itself (kana: Japanese, hangul:
// Korean, otherwise simplified Chinese).
FontFamily cjkFamilyFor(std::string_view language, const std::vector<CodePoint>& text);

// A run of text set in one face.
struct FaceRun {
  std::size_t start;   // byte offset
  std::size_t length;  // bytes
  const FontFace* face;
};

// Splits the text into runs of faces: each character gets its script's family; a shared
// character keeps the face of the run it is in when that face has it, else the first face of the
// fallback list that has it (Noto Sans first: the Hebrew face has no digits). Faces open lazily.
std::vector<FaceRun> assignFaces(const std::vector<CodePoint>& text, std::size_t textBytes, bool bold, FontFamily cjk);
// The same into `runs`, whose capacity is kept.
void assignFaces(const std::vector<CodePoint>& text, std::size_t textBytes, bool bold, FontFamily cjk,
                 std::vector<FaceRun>& runs);

// True when the face has a glyph for the character.
bool hasGlyph(const FontFace& face, char32_t c);

}  // namespace engine::text
