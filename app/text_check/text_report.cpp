/*
 * Finds and prints the problems of one language. Cells and labels share the set of texts whose
 * characters were already checked, so the order of calls decides which of them names a bad
 * character. The language and the stream are held by reference and must outlive the report.
 */
#include "app/text_check/text_report.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "app/text_check/undrawable.h"
#include "platform/core/object.h"
#include "platform/ui/label_fit.h"
#include "platform/ui/rect.h"

namespace {

// Rounds to whole pixels for reading only: a text 100.4 wide in a box 100.2 wide does not fit, yet
// both print as 100.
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

// Stops at the first fault of a row, as each test relies on the one before.
void LanguageReport::checkCell(const CsvTable& table, const TableUse& use) {
  if (!rowsChecked_.insert({use.table, use.row}).second) return;
  if (table.empty()) {
    // Ten rows read from one empty table give one line, not ten.
    if (tablesReported_.insert(use.table).second) problem("table " + use.table + " missing or empty");
    return;
  }
  const std::string where = use.table + " row " + std::to_string(use.row);
  // Rows count from 0: in a table of 41 rows, row 40 exists and row 41 is missing.
  if (use.row >= table.size()) return problem(where + " missing");
  const auto cell = table[use.row].find(language_.key);
  if (cell == table[use.row].end()) return problem(where + " has no cell in column " + std::string(language_.key));
  const auto* text = std::get_if<std::string>(&cell->second);
  if (!text) return problem(where + " holds the number " + numberText(cell->second) + " where a text is needed");
  engine::text::TextStyle style;
  style.language = language_.key;
  checkCharacters(where, *text, engine::text::layoutText(*text, style));
}

void LanguageReport::checkCharacters(const std::string& what, const std::string& text,
                                     const engine::text::TextLayout& layout) {
  textsChecked_.insert(text);
  for (char32_t c : undrawableCharacters(text, layout)) {
    problem(what + " has " + codePointName(c) + ", which its font cannot draw");
  }
}

void LanguageReport::checkLabel(const engine::Label& label, std::string_view scene) {
  const auto* rect = label.object().getComponent<engine::UiRect>();
  if (!rect || label.text().empty()) return;
  const std::string name = "label " + label.object().name();
  const engine::UiRect::Box box = rect->box();
  const glm::vec2 size = box.max - box.min;
  // Fitted even when the characters need no check, since the verdict on the size below uses the
  // same layout.
  const engine::TextFit fit = engine::fitText(label.text(), engine::labelFitSpec(label, size));
  // Also skips a text that an earlier label showed, in this scene or another.
  if (!textsChecked_.count(label.text()))
    checkCharacters(name + " (" + std::string(scene) + ")", label.text(), fit.layout);
  if (fit.fits) return;
  std::string why;
  const std::string at = pixels(fit.layout.pixelSize) + "px";
  // With a cut word the measured size would not explain the failure, so the cut is named instead.
  if (fit.layout.cutWords) {
    why = "a word is cut at " + at;
  } else {
    why = "it needs " + pixels(fit.layout.width) + "x" + pixels(fit.layout.height) + " at " + at;
  }
  if (!label.shrinkToFit) why += ", and it may not shrink";
  // The size given here is the one the label asks for; the one inside the brackets is what the
  // fitting ended at, such as 40px against 24px.
  problem(name + " does not fit " + pixels(size.x) + "x" + pixels(size.y) + " at " + pixels(label.fontSize()) + "px" +
          " (" + std::string(scene) + ": " + why + ")");
}
