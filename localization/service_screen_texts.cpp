/*
 * Builds the word set for the game-services client in the language in force. start picks the
 * language and table, wraps them in a Source, copies captions and list names through it, and hands
 * the finished set over in one call.
 */
#include "localization/service_screen_texts.h"

#include <optional>

#include "game/pref_keys.h"
#include "localization/language_table.h"
#include "localization/table_labels.h"
#include "localization/table_text.h"
#include "localization/text_tables.h"
#include "platform/app/app_services.h"
#include "platform/core/log.h"
#include "platform/prefs/preference_store.h"

namespace {

// Borrows the table and its name, so it must not outlive the locals of start that own or refer to
// them.
struct Source {
  const CsvTable* texts = nullptr;
  std::string_view column;
  const std::string& table;

  // Gives nothing without a table or when the cell has a problem; only the latter is logged.
  // Callers then keep their English.
  std::optional<std::string> text(std::size_t row, const std::vector<std::string>& arguments = {}) const {
    if (!texts) return std::nullopt;
    const TableText cell = tableText(*texts, row, column);
    if (!cell) {
      engine::log::warning(table + " " + cell.problem);
      return std::nullopt;
    }
    return formatText(*cell.text, arguments);
  }

  std::vector<engine::ScreenTexts::Entry> entries(const std::vector<ServiceScreenTexts::Listed>& listed) const {
    std::vector<engine::ScreenTexts::Entry> out;
    for (const auto& item : listed) out.push_back({item.id, text(item.row, item.arguments).value_or(item.fallback)});
    return out;
  }
};

}  // namespace

void ServiceScreenTexts::start() {
  const std::int32_t stored =
      engine::prefs().getInt(pref_keys::kLanguageStats.name, pref_keys::kLanguageStats.defaultValue);
  const Language* selected = selectLanguage(stored, engine::app().deviceLanguage());
  const std::shared_ptr<const CsvTable> rows = selected ? text_tables::get(table) : nullptr;
  const Source source{rows.get(), selected ? selected->key : std::string_view(), table};

  engine::ScreenTexts texts;
  // Of the keys in the language table, only Arabic and Hebrew are written from right to left.
  texts.rightToLeft = selected && (selected->key == "ar" || selected->key == "he");
  for (const Caption& caption : captions) {
    if (auto words = source.text(caption.row)) texts.*caption.field = std::move(*words);
  }
  texts.achievementList = source.entries(achievements);
  texts.leaderboardList = source.entries(leaderboards);
  engine::gameServices().setScreenTexts(std::move(texts));
}
