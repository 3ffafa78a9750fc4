/*
 * Lays out a language's table texts and writes the result as plain lines that can be compared as
 * strings. shapedTexts walks the tables, their rows and the two weights, while shaped sets one
 * text and lists its glyphs line by line.
 */
#include "tests/bundled_fonts/shaped_texts.h"

#include <cmath>

#include "localization/csv_reader.h"
#include "localization/table_text.h"
#include "localization/text_tables.h"
#include "platform/ui/text/text_layout.h"

namespace bundled_fonts_testing {
namespace {

// Rounding to whole 1/64 pixels drops float noise below that step: 10.5 pixels gives 672.
long sixtyFourths(float pixels) { return std::lround(pixels * 64.0f); }

std::string shaped(const std::string& text, std::string_view language, bool bold) {
  engine::text::TextStyle style;
  style.pixelSize = 48.0f;
  style.bold = bold;
  style.language = language;
  const engine::text::TextLayout layout = engine::text::layoutText(text, style);
  std::string out;
  for (const engine::text::TextLine& line : layout.lines) {
    out += " |";
    for (const engine::text::PositionedGlyph& glyph : line.glyphs) {
      // A glyph without a face is written as "none", so the null pointer is not followed.
      out += std::string(" ") + (glyph.face ? engine::text::familyName(glyph.face->family) : "none") + " " +
             std::to_string(sixtyFourths(glyph.advance)) + " " + std::to_string(sixtyFourths(glyph.position.x)) + " " +
             std::to_string(sixtyFourths(glyph.position.y)) + ",";
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> shapedTexts(std::string_view language) {
  std::vector<std::string> lines;
  for (std::string_view name : text_tables::kGameTables) {
    const CsvTable table = CSVReader::Read(name);
    for (std::size_t row = 0; row < table.size(); ++row) {
      const TableText cell = tableText(table, row, language);
      // A skipped cell leaves a gap in the row numbers, since they count table rows and not output
      // lines.
      if (!cell || cell.text->empty()) continue;
      for (bool bold : {false, true}) {
        lines.push_back(std::string(name) + " " + std::to_string(row) + (bold ? " bold:" : ":") +
                        shaped(*cell.text, language, bold));
      }
    }
  }
  return lines;
}

}  // namespace bundled_fonts_testing
