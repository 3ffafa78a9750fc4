#pragma once

#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness/text_check/table_uses.h"
#include "localization/csv_table.h"
#include "localization/language_table.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/widgets.h"

// The problems found for one language, each printed as one line that starts with its key:
// "ja: expp row 41 missing".
class LanguageReport {
 public:
  LanguageReport(const Language& language, std::ostream& out) : language_(language), out_(out) {}

  // A row the game reads: the table, the row, a cell in this language's column, a text in it,
  // and every character of it in the language's font. Each row is checked once.
  void checkCell(const CsvTable& table, const TableUse& use);
  // A label as the player sees it in `scene`, set at no more than `largest` (its own size, or
  // its size group's):
  // every character drawable, and the text inside its box, clear of its side margins, after
  // wrapping and shrinking. A text already checked as a cell is not checked for its characters
  // again. Returns the size the label is drawn at (0 for a label that draws nothing).
  float checkLabel(const engine::Label& label, std::string_view scene, float largest);
  // The captions of one row of buttons, by button, at the sizes they are drawn at: one size.
  void checkRow(const std::vector<std::pair<std::string, float>>& captions, std::string_view scene);
  void problem(const std::string& line);

  std::size_t problems() const { return problems_; }

 private:
  void checkCharacters(const std::string& what, const std::string& text, const engine::text::TextLayout& layout);

  const Language& language_;
  std::ostream& out_;
  std::size_t problems_ = 0;
  std::set<std::pair<std::string, std::size_t>> rowsChecked_;
  std::set<std::string> tablesReported_;
  std::set<std::string> textsChecked_;
};
