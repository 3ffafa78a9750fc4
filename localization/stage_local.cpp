/*
 * Puts the texts of the game stage into the language in force, in two passes. fillTexts reads the
 * stored choice, picks the language and copies table cells into the component's string fields;
 * showTexts then copies those fields to the labels. The second pass runs only if the first reports
 * success, so a gap in the table leaves all the labels as they were. The two lists are separate
 * because fields and labels do not pair one to one.
 */
#include "localization/stage_local.h"

#include <cstddef>

#include "game/pref_keys.h"
#include "localization/language_table.h"
#include "localization/table_text.h"
#include "localization/text_tables.h"
#include "platform/app/app_services.h"
#include "platform/core/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text/text_language.h"

namespace {

// The texts in the order they are filled, with their rows in "localgameplay".
constexpr StageTextEntry kFillList[] = {
    {1, &StageLocal::stagename},      {2, &StageLocal::scorename},    {3, &StageLocal::SoundOn},
    {4, &StageLocal::SoundOff},       {5, &StageLocal::Help},         {6, &StageLocal::Menu},
    {7, &StageLocal::Startagainname}, {8, &StageLocal::continuename}, {9, &StageLocal::Gamegiveup},
    {10, &StageLocal::GameExit},      {11, &StageLocal::Clearname},   {12, &StageLocal::nextstagename},
    {13, &StageLocal::Failedname},    {14, &StageLocal::RETRY},       {15, &StageLocal::Help1},
    {16, &StageLocal::Help2},         {5, &StageLocal::Helpin},       {35, &StageLocal::BestScore},
    {86, &StageLocal::HelpString1},   {87, &StageLocal::HelpString2}, {88, &StageLocal::HelpString3},
};

// Joins a label to the field it shows. The name is there for the log, since a pointer to member
// cannot tell what its member is called. Two entries may share a field: MenuText and MenuText1
// both show Menu.
struct StageLabel {
  const char* name;
  engine::Ref<engine::Label> StageLocal::*label;
  std::string StageLocal::*text;
};

// The labels in the order they are set, each with the text it shows.
constexpr StageLabel kLabelList[] = {
    {"stagenameText", &StageLocal::stagenameText, &StageLocal::stagename},
    {"scorenameText", &StageLocal::scorenameText, &StageLocal::scorename},
    {"SoundOnText", &StageLocal::SoundOnText, &StageLocal::SoundOn},
    {"SoundOffText", &StageLocal::SoundOffText, &StageLocal::SoundOff},
    {"HelpText", &StageLocal::HelpText, &StageLocal::Help},
    {"MenuText", &StageLocal::MenuText, &StageLocal::Menu},
    {"MenuText1", &StageLocal::MenuText1, &StageLocal::Menu},
    {"StartagainnameText", &StageLocal::StartagainnameText, &StageLocal::Startagainname},
    {"continuenameText", &StageLocal::continuenameText, &StageLocal::continuename},
    {"GamegiveupText", &StageLocal::GamegiveupText, &StageLocal::Gamegiveup},
    {"GameExitText", &StageLocal::GameExitText, &StageLocal::GameExit},
    {"ClearnameText", &StageLocal::ClearnameText, &StageLocal::Clearname},
    {"nextstagenameText", &StageLocal::nextstagenameText, &StageLocal::nextstagename},
    {"FailednameText", &StageLocal::FailednameText, &StageLocal::Failedname},
    {"RETRYText", &StageLocal::RETRYText, &StageLocal::RETRY},
    {"HelpText1", &StageLocal::HelpText1, &StageLocal::Help1},
    {"HelpText2", &StageLocal::HelpText2, &StageLocal::Help2},
    {"HelpinText", &StageLocal::HelpinText, &StageLocal::Helpin},
    {"BestScoreText", &StageLocal::BestScoreText, &StageLocal::BestScore},
    {"MenuHelpText1", &StageLocal::MenuHelpText1, &StageLocal::HelpString1},
    {"MenuHelpText2", &StageLocal::MenuHelpText2, &StageLocal::HelpString2},
    {"MenuHelpText3", &StageLocal::MenuHelpText3, &StageLocal::HelpString3},
};

}  // namespace

// The list is constant and static, so the returned span stays valid for the whole run.
std::span<const StageTextEntry> StageLocal::fillList() { return kFillList; }

void StageLocal::awake() { language = engine::app().deviceLanguage(); }

void StageLocal::start() {
  if (fillTexts()) showTexts();
}

// Returns false only when a cell cannot be read. The fields before that cell already hold their
// new texts: if row 3 fails, stagename and scorename are set and SoundOn is not.
bool StageLocal::fillTexts() {
  LanguageStats = engine::prefs().getInt(pref_keys::kLanguageStats.name, pref_keys::kLanguageStats.defaultValue);
  // Holding the shared pointer in a local keeps the table alive while the loop reads from it.
  const std::shared_ptr<const CsvTable> kept = text_tables::get(kTable);
  const CsvTable& table = *kept;
  const Language* selected = selectLanguage(LanguageStats, engine::app().deviceLanguage());
  // The CJK faces differ by language: the same character is drawn the way its readers expect.
  engine::setTextLanguage(selected ? selected->key : std::string_view());
  // True although nothing was read: start then goes on to showTexts, which gives the labels
  // whatever the fields hold at that moment.
  if (!selected) return true;
  for (const StageTextEntry& entry : kFillList) {
    const TableText cell = tableText(table, entry.row, selected->key);
    if (!cell) {
      engine::log::warning("game texts stop at localgameplay " + cell.problem);
      return false;
    }
    this->*entry.text = *cell.text;
  }
  return true;
}

// Expects fillTexts to have run. It stops at the first label that is not set, so the labels listed
// before it show their new texts and those after it are unchanged.
void StageLocal::showTexts() {
  for (const StageLabel& entry : kLabelList) {
    engine::Label* label = (this->*entry.label).get();
    if (!label) {
      engine::log::warning(std::string("game texts stop at ") + entry.name + ": the label is not set");
      return;
    }
    label->setText(this->*entry.text);
  }
}
