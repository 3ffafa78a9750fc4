/*
 * Fills labels from a text table as the scene starts. The stored language setting and the device
 * language select a Language, whose key names the table's column; tableText fetches each entry's
 * cell, and formatText puts the entry's arguments in. A failed entry is logged and skipped, so the
 * rest still get their texts.
 */
#include "localization/table_labels.h"

#include "game/pref_keys.h"
#include "localization/language_table.h"
#include "localization/table_text.h"
#include "localization/text_tables.h"
#include "platform/app/app_services.h"
#include "platform/core/log.h"
#include "platform/prefs/preference_store.h"

// Works in one pass, so braces inside an inserted argument are not expanded again. "{0} / {1}"
// with "3" and "10" gives "3 / 10", while "{12}" is copied as it is, since one digit is the limit.
std::string formatText(const std::string& pattern, const std::vector<std::string>& arguments) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::size_t close = pattern.find('}', i);
    if (pattern[i] == '{' && close != std::string::npos && close - i == 2 && pattern[i + 1] >= '0' &&
        pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (index < arguments.size()) {
        out += arguments[index];
        i = close;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

void TableLabels::start() {
  const std::int32_t stored =
      engine::prefs().getInt(pref_keys::kLanguageStats.name, pref_keys::kLanguageStats.defaultValue);
  const Language* selected = selectLanguage(stored, engine::app().deviceLanguage());
  if (!selected) return;
  const std::shared_ptr<const CsvTable> kept = text_tables::get(table);
  const CsvTable& texts = *kept;
  for (const Entry& entry : entries) {
    engine::Label* label = entry.label.get();
    if (!label) continue;
    const TableText cell = tableText(texts, entry.row, selected->key);
    if (!cell) {
      engine::log::warning(table + " " + cell.problem);
      continue;
    }
    label->setText(formatText(*cell.text, entry.arguments));
  }
}
