/*
 * Turns each finding for one language into a printed line and a count. Cells are checked for
 * presence, type and drawable characters, labels for drawable characters and fit, rows for equal
 * caption sizes. The sets of rows, tables and texts already seen last as long as the report, so a
 * fault shared by several scenes is not repeated for each of them.
 */
#include "harness/text_check/text_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

#include "harness/text_check/undrawable.h"
#include "platform/core/object.h"
#include "platform/ui/label_fit.h"
#include "platform/ui/rect.h"

namespace {

// Rounds for the message only, so 23.5 reads 24; the comparisons use the exact values.
std::string pixels(float value) { return std::to_string(std::lround(value)); }

std::string numberText(const CsvValue& value) {
  if (const auto* whole = std::get_if<std::int32_t>(&value)) return std::to_string(*whole);
  char text[32] = "";
  if (const auto* real = std::get_if<float>(&value)) std::snprintf(text, sizeof text, "%g", *real);
  return text;
}

}  // namespace

void LanguageReport::problem(const std::string& line) {
  out_ << language_.key << ": " << line << '\n';
  ++problems_;
}

void LanguageReport::checkCell(const CsvTable& table, const TableUse& use) {
  // The row is marked before it is looked at, so a faulty one is reported once as well.
  if (!rowsChecked_.insert({use.table, use.row}).second) return;
  // One line stands for the whole table; otherwise every row read from it would add the same
  // complaint.
  if (table.empty()) {
    if (tablesReported_.insert(use.table).second) problem("table " + use.table + " missing or empty");
    return;
  }
  const std::string where = use.table + " row " + std::to_string(use.row);
  // Rows count from 0: a table of 41 rows ends at row 40, and row 41 is missing.
  if (use.row >= table.size()) return problem(where + " missing");
  const auto cell = table[use.row].find(language_.key);
  if (cell == table[use.row].end()) return problem(where + " has no cell in column " + std::string(language_.key));
  const auto* text = std::get_if<std::string>(&cell->second);
  if (!text) return problem(where + " holds the number " + numberText(cell->second) + " where a text is needed");
  if (text->empty()) return problem(where + " is empty where a text is needed");
  // Only the language is set, because the question here is which glyphs exist, not how large the
  // text comes out.
  engine::text::TextStyle style;
  style.language = language_.key;
  checkCharacters(where, *text, engine::text::layoutText(*text, style));
}

void LanguageReport::checkCharacters(const std::string& what, const std::string& text,
                                     const engine::text::TextLayout& layout) {
  // Remembered by text alone, so a later label with the same text skips this check even in another
  // scene.
  textsChecked_.insert(text);
  for (char32_t c : undrawableCharacters(text, layout)) {
    problem(what + " has " + codePointName(c) + ", which its font cannot draw");
  }
}

float LanguageReport::checkLabel(const engine::Label& label, std::string_view scene, float largest) {
  const auto* rect = label.object().getComponent<engine::UiRect>();
  if (!rect || label.text().empty()) return 0.0f;
  const std::string name = "label " + label.object().name();
  const engine::UiRect::Box box = rect->box();
  const glm::vec2 size = box.max - box.min;
  engine::FitSpec spec = engine::labelFitSpec(label, size);
  // The limit passed in replaces the label's own, so a grouped label is measured at the size its
  // group allows.
  spec.largest = largest;
  const engine::TextFit fit = engine::fitText(label.text(), spec);
  if (!textsChecked_.count(label.text()))
    checkCharacters(name + " (" + std::string(scene) + ")", label.text(), fit.layout);
  if (fit.fits) return fit.layout.pixelSize;
  std::string why;
  const std::string at = pixels(fit.layout.pixelSize) + "px";
  // The cut word is tested first, because a text broken that way may still lie within the box's
  // measures.
  if (fit.layout.cutWords) {
    // With half a pixel of tolerance, a text 100.4 wide counts as inside a box 100 wide; what is
    // left to blame is then the side margin.
    why = "a word is cut at " + at;
  } else if (fit.layout.width <= size.x + 0.5f && fit.layout.height <= size.y + 0.5f) {
    why = "its text touches the edge of its box at " + at + ": " + pixels(fit.layout.width) + " wide, with less than " +
          pixels(engine::sideMargin(fit.layout.pixelSize)) + " clear on a side";
  } else {
    why = "it needs " + pixels(fit.layout.width) + "x" + pixels(fit.layout.height) + " at " + at;
  }
  if (!label.shrinkToFit) why += ", and it may not shrink";
  problem(name + " does not fit " + pixels(size.x) + "x" + pixels(size.y) + " at " + pixels(label.fontSize()) + "px" +
          " (" + std::string(scene) + ": " + why + ")");
  return fit.layout.pixelSize;
}

void LanguageReport::checkRow(const std::vector<std::pair<std::string, float>>& captions, std::string_view scene) {
  if (captions.size() < 2) return;
  const auto [small, large] = std::minmax_element(captions.begin(), captions.end(),
                                                  [](const auto& a, const auto& b) { return a.second < b.second; });
  // Differences under one pixel pass: 31.5 and 32 count as one size, 31 and 32 do not.
  if (large->second - small->second < 1.0f) return;
  std::string names, sizes;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // Three buttons read "A, B and C", and the sizes follow in the same order.
    const char* gap = i == 0 ? "" : (i + 1 == captions.size() ? " and " : ", ");
    names += gap + captions[i].first;
    sizes += gap + pixels(captions[i].second);
  }
  problem("buttons " + names + " stand in one row with captions at " + sizes + "px (" + std::string(scene) + ")");
}
