/*
 * Gathers the texts by walking every game table once per display language, then adds the
 * languages' own names; texts that repeat are kept.
 */
#include "tools/web/font_ranges/game_texts.h"

#include <memory>

#include "localization/language_table.h"
#include "localization/table_text.h"
#include "localization/text_tables.h"

std::vector<GameText> gameTexts() {
  std::vector<GameText> texts;
  for (std::string_view name : text_tables::kGameTables) {
    const std::shared_ptr<const CsvTable> table = text_tables::get(name);
    for (const Language& language : languageTable()) {
      for (std::size_t row = 0; row < table->size(); ++row) {
        // A cell that tests false adds nothing, so `cell.text` is dereferenced only when present.
        if (const TableText cell = tableText(*table, row, language.key))
          texts.push_back({*cell.text, std::string(language.key)});
      }
    }
  }
  for (const Language& language : languageTable())
    texts.push_back({std::string(language.ownName), std::string(language.key)});
  return texts;
}
