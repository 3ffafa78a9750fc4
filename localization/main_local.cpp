/*
 * Puts the main menu into the language in force and handles a change of language. On start,
 * fillTexts reads the stored number, picks the language and copies one table cell after another
 * into a field and its label, then disables the button of the current language. A language button
 * leads to chooseLanguage, which opens the confirmation and records the number; LanguageOK then
 * saves it and ends the process, so that the next start fills the menu anew. The fill list, the
 * button list and the handler list all depend on their order.
 */
#include "localization/main_local.h"

#include <cstddef>

#include "game/pref_keys.h"
#include "localization/language_table.h"
#include "localization/table_text.h"
#include "localization/text_tables.h"
#include "platform/app/app_services.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text/text_language.h"

namespace {

// The menu's texts in the order they are filled, with their rows in "expp".
constexpr MenuTextEntry kFillList[] = {
    {155, &MainLocal::GameTitle, &MainLocal::GameTitleText},
    {11, &MainLocal::MainSettings, &MainLocal::MainSettingsText},
    {5, &MainLocal::Reviews, &MainLocal::ReviewsText},
    {12, &MainLocal::Helps, &MainLocal::HelpsText},
    {13, &MainLocal::Termsofservices, &MainLocal::TermsofservicesText},
    {14, &MainLocal::privacypolicy, &MainLocal::privacypolicyText},
    {30, &MainLocal::GameEnd, &MainLocal::GameEndText},
    {39, &MainLocal::SoundON, &MainLocal::SoundONText},
    {40, &MainLocal::SoundOFF, &MainLocal::SoundOFFText},
    {16, &MainLocal::LanguageName, &MainLocal::LanguageNameText},
    {15, &MainLocal::LanguageChoice, &MainLocal::LanguageChoiceText},
    {41, &MainLocal::Languageyesno, &MainLocal::LanguageyesnoText},
    {46, &MainLocal::Score, &MainLocal::ScoreText},
    {47, &MainLocal::BestScore, &MainLocal::BestSocreText},
    {49, &MainLocal::GameStart, &MainLocal::GameStartText},
    {156, &MainLocal::HelpString1, &MainLocal::HelpStringText1},
    {157, &MainLocal::HelpString2, &MainLocal::HelpStringText2},
    {158, &MainLocal::HelpString3, &MainLocal::HelpStringText3},
};

// A reference with no object behind it is skipped, so opening or closing a panel that is not set
// does nothing.
void setPanel(const engine::ObjectRef& panel, bool shown) {
  if (engine::Object* object = panel.get()) object->setActive(shown);
}

}  // namespace

std::span<const MenuTextEntry> MainLocal::fillList() { return kFillList; }

// The position in this array is the language number minus one, which markLanguageButton relies on
// when it counts along. The pointers lead into this component and are valid only while it exists.
std::array<engine::ObjectRef*, 30> MainLocal::languageButtons() {
  return {&Laguagebuttn1,  &Laguagebuttn2,  &Laguagebuttn3,  &Laguagebuttn4,  &Laguagebuttn5,  &Laguagebuttn6,
          &Laguagebuttn7,  &Laguagebuttn8,  &Laguagebuttn9,  &Laguagebuttn10, &Laguagebuttn11, &Laguagebuttn12,
          &Laguagebuttn13, &Laguagebuttn14, &Laguagebuttn15, &Laguagebuttn16, &Laguagebuttn17, &Laguagebuttn18,
          &Laguagebuttn19, &Laguagebuttn20, &Laguagebuttn21, &Laguagebuttn22, &Laguagebuttn23, &Laguagebuttn24,
          &Laguagebuttn25, &Laguagebuttn26, &Laguagebuttn27, &Laguagebuttn28, &Laguagebuttn29, &Laguagebuttn30};
}

// The handlers stand in language number order, the same order as languageTable: number 7 takes
// index 6, GERMANLANGUAGE, which calls chooseLanguage(7). A number outside 1 to 30 gives a null
// member pointer, which must not be called.
MainLocal::Handler MainLocal::handlerFor(std::int32_t number) {
  static constexpr std::array<Handler, 30> kHandlers = {&MainLocal::EnglishLANGUAGE,
                                                        &MainLocal::JapaneseLANGUAGE,
                                                        &MainLocal::KoreanLANGUAGE,
                                                        &MainLocal::ARABICLANGUAGE,
                                                        &MainLocal::CZECHLANGUAGE,
                                                        &MainLocal::DANISHLANGUAGE,
                                                        &MainLocal::GERMANLANGUAGE,
                                                        &MainLocal::GREEKLANGUAGE,
                                                        &MainLocal::SPANISHLANGUAGE,
                                                        &MainLocal::FINNISHLANGUAGE,
                                                        &MainLocal::FRENCHLANGUAGE,
                                                        &MainLocal::HEBREWLANGUAGE,
                                                        &MainLocal::HINDILANGUAGE,
                                                        &MainLocal::SERBOCROATIANLANGUAGE,
                                                        &MainLocal::HUNGARIANLANGUAGE,
                                                        &MainLocal::INDONESIANLANGUAGE,
                                                        &MainLocal::ITALIANLANGUAGE,
                                                        &MainLocal::DUTCHLANGUAGE,
                                                        &MainLocal::NORWEGIANLANGUAGE,
                                                        &MainLocal::POLISHLANGUAGE,
                                                        &MainLocal::PORTUGUESELANGUAGE,
                                                        &MainLocal::ROMANIANLANGUAGE,
                                                        &MainLocal::RUSSIANLANGUAGE,
                                                        &MainLocal::SLOVAKLANGUAGE,
                                                        &MainLocal::SWEDISHLANGUAGE,
                                                        &MainLocal::THAILANGUAGE,
                                                        &MainLocal::TURKISHLANGUAGE,
                                                        &MainLocal::VIETNAMESELANGUAGE,
                                                        &MainLocal::CHINESESIMPLIFIEDLANGUAGE,
                                                        &MainLocal::CHINESETRADITIONALLANGUAGE};
  if (number < 1 || number > 30) return nullptr;
  return kHandlers[static_cast<std::size_t>(number - 1)];
}

void MainLocal::awake() { language = engine::app().deviceLanguage(); }

void MainLocal::start() { fillTexts(); }

// Fills the texts in list order and stops at the first missing cell or label. What was filled
// before that point stays, the rest keeps its former content, and the language buttons are not
// marked.
void MainLocal::fillTexts() {
  LanguageStats = engine::prefs().getInt(pref_keys::kLanguageStats.name, pref_keys::kLanguageStats.defaultValue);
  // The shared pointer keeps the table alive for as long as the reference below and the cells read
  // from it are in use.
  const std::shared_ptr<const CsvTable> kept = text_tables::get(kTable);
  const CsvTable& table = *kept;
  const Language* selected = selectLanguage(LanguageStats, engine::app().deviceLanguage());
  // The CJK faces differ by language: the same character is drawn the way its readers expect.
  engine::setTextLanguage(selected ? selected->key : std::string_view());
  // No language in force means the labels keep what they already show and no button is touched.
  // The text language has been set to an empty key by then.
  if (!selected) return;
  if (selected->number == 1) engine::log::info("영어");
  // A Thai device with nothing stored gets all of the menu in Thai, like a stored choice of Thai.
  for (const MenuTextEntry& entry : kFillList) {
    const TableText cell = tableText(table, entry.row, selected->key);
    if (!cell) {
      engine::log::warning("menu texts stop at expp " + cell.problem);
      return;
    }
    // The field is set before its label is checked, so when a label is missing its text is still
    // kept in the field.
    this->*entry.text = *cell.text;
    engine::Label* label = (this->*entry.label).get();
    if (!label) {
      engine::log::warning("menu texts stop at expp row " + std::to_string(entry.row) + ": its label is not set");
      return;
    }
    label->setText(*cell.text);
  }
  // Passes the number of the language in force, not LanguageStats: with 0 stored on a Korean
  // device, button 3 is marked, whereas 0 would match no button.
  markLanguageButton(selected->number);
}

// Makes every button clickable except the one of the selected language: for 7, Laguagebuttn7 is
// disabled and the others are enabled. At the first button that is not set it stops and returns
// false; the buttons before it have already been updated.
bool MainLocal::markLanguageButton(std::int32_t selected) {
  std::int32_t number = 0;
  for (engine::ObjectRef* ref : languageButtons()) {
    ++number;
    engine::Object* object = ref->get();
    // An unset reference and an object without a Button component both end up as null here and are
    // handled alike.
    engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button) {
      engine::log::warning("language buttons stop at Laguagebuttn" + std::to_string(number) + ": it is not set");
      return false;
    }
    button->interactable = number != selected;
  }
  return true;
}

void MainLocal::LANGUAGEPannelOpen() { setPanel(LANGUAGEPannelObj, true); }

void MainLocal::LANGUAGEPannelExit() { setPanel(LANGUAGEPannelObj, false); }

// Shared by all the language operations. The number goes into the store here, but the explicit
// save comes in LanguageOK. The menu's texts do not change at this point, since they are filled
// only from start.
void MainLocal::chooseLanguage(std::int32_t number) {
  // Without its confirmation the choice is not made at all.
  if (!LANGUAGEPYesorNo.exists()) return;
  setPanel(LANGUAGEPYesorNo, true);
  LanguageStats = number;
  engine::prefs().setInt(pref_keys::kLanguageStats.name, number);
}

// Acts only while the confirmation object exists, the same condition under which chooseLanguage
// records a number. The first save covers that number, and the marker is set and saved after it.
void MainLocal::LanguageOK() {
  if (!LANGUAGEPYesorNo.exists()) return;
  setPanel(LANGUAGEPYesorNo, false);
  engine::PreferenceStore& store = engine::prefs();
  store.save();
  store.setInt(pref_keys::kLanguageCheck.name, 1);
  // The restart ends the process before any later save could keep the marker.
  store.save();
  // On other platforms the process just quits, and the new language shows once the player opens
  // the game again.
  if (engine::app().isAndroid()) {
    AppRestart();
  } else {
    engine::app().quit();
  }
}

void MainLocal::LanguageNO() { setPanel(LANGUAGEPYesorNo, false); }
