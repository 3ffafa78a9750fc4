#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/text/font_catalog.h"

namespace engine::text {

struct PositionedGlyph {
  const FontFace* face = nullptr;
  std::uint32_t index = 0;    // glyph id in the face; 0 would be the missing-glyph box
  glm::vec2 position{0.0f};   // pen position in pixels from the line's left end on its baseline, y up
  std::uint32_t cluster = 0;  // byte offset of the character it came from, in the whole text
  float advance = 0.0f;
};

// One line in visual order, left to right.
struct TextLine {
  std::vector<PositionedGlyph> glyphs;
  float width = 0.0f;
  float ascent = 0.0f;   // above the baseline, pixels
  float descent = 0.0f;  // below the baseline, pixels (positive)
  float height = 0.0f;   // the line's share of the layout's height, line spacing included
  bool rightToLeft = false;
};

struct TextLayout {
  float pixelSize = 0.0f;
  std::vector<TextLine> lines;
  float width = 0.0f;   // the widest line
  float height = 0.0f;  // all lines
  // A word longer than the width had to be cut between two of its characters.
  bool cutWords = false;
};

struct TextStyle {
  float pixelSize = 48.0f;
  bool bold = false;
  // Wraps lines longer than this (pixels) at spaces and U+200B break marks, between CJK
  // characters (in Japanese and Chinese only between marked phrases and after closing
  // punctuation), between Thai words (found by libthai's dictionary), and inside a word that is
  // longer than a line on its own; 0 keeps each paragraph on one line.
  float maxWidth = 0.0f;
  // The text's language key ("ja", "zh-rtw", ...), which picks the CJK face and tunes shaping;
  // empty: decided from the text.
  std::string_view language;
  float lineSpacing = 1.0f;
};

// Lays out UTF-8 text: paragraphs at '\n', bidirectional runs in visual order, scripts set in
// their Noto faces with fallback per character, shaped by HarfBuzz through libraqm (a line of plain
// Latin in one face straight through HarfBuzz, to the same glyphs; see direct_shaping.h).
TextLayout layoutText(std::string_view text, const TextStyle& style);
// The same into `layout`, whose lines keep their capacity: laying out a text like the one it holds
// (a score counting up) allocates nothing.
void layoutText(std::string_view text, const TextStyle& style, TextLayout& layout);

// Layouts made since the process started; a label that keeps its text makes no new one.
std::uint64_t layoutsMade();

}  // namespace engine::text
