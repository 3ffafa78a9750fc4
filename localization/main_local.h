/*
 * Declares the main menu's language component and the entry type that ties a table row to a text
 * field and a label. The public references stand for the menu's labels, panels and buttons, while
 * the string fields keep the texts last read. The button operations all funnel into one private
 * method with their language's number, and filling happens once, from start.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/app/system_language.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets.h"

// MenuTextEntry holds pointers to members of this class and comes before its definition, so the
// name has to be declared first.
class MainLocal;

// One text of the main menu: its row in the "expp" table, the field that keeps it and the label
// that shows it.
struct MenuTextEntry {
  // An index among the table's kept lines. Lines the reader drops are not counted, so blanking a
  // line in the table's source moves all later texts to other rows.
  std::size_t row;
  // Pointers to members belong to no object, so one constant list serves any instance; fillTexts
  // applies them to its own with this->*.
  std::string MainLocal::*text;
  engine::Ref<engine::Label> MainLocal::*label;
};

// The main menu's language: fills the menu's texts from the "expp" table on the first frame,
// runs the language panel and its confirmation, and restarts the game in a confirmed language.
class MainLocal : public engine::Component {
 public:
  // The fill needs every label named in the list: at the first one that is not set it stops, and
  // the labels after it are not filled.
  engine::Ref<engine::Label> GameTitleText;
  // Empty until fillTexts reaches them. Each keeps the text of its row, apart from the copy given
  // to the label.
  std::string GameTitle, MainSettings, Reviews, Helps, Termsofservices, privacypolicy;
  engine::Ref<engine::Label> MainSettingsText, ReviewsText, HelpsText, TermsofservicesText, privacypolicyText;
  std::string GameEnd;
  engine::Ref<engine::Label> GameEndText;
  std::string SoundON, SoundOFF, LanguageName, LanguageChoice, Languageyesno;
  engine::Ref<engine::Label> SoundONText, SoundOFFText, LanguageNameText, LanguageChoiceText, LanguageyesnoText;
  std::string HelpString1, HelpString2, HelpString3;
  engine::Ref<engine::Label> HelpStringText1, HelpStringText2, HelpStringText3;
  engine::ObjectRef LANGUAGEPannelObj;
  // The confirmation panel. Without it a language cannot be changed, because chooseLanguage and
  // LanguageOK both return at once.
  engine::ObjectRef LANGUAGEPYesorNo;
  // The stored choice: 0 follows the device, 1 to 30 name a language. start overwrites it from the
  // preferences and chooseLanguage with the number of the pressed button.
  std::int32_t LanguageStats = 0;
  // The digits at the end of these names are language numbers: Laguagebuttn4 belongs to language
  // 4, Arabic. languageButtons lists them in that order, so a new button needs an entry there too.
  engine::ObjectRef Laguagebuttn1;
  engine::ObjectRef Laguagebuttn2;
  engine::ObjectRef Laguagebuttn3;
  engine::ObjectRef Laguagebuttn4;
  engine::ObjectRef Laguagebuttn5;
  engine::ObjectRef Laguagebuttn6;
  engine::ObjectRef Laguagebuttn7;
  engine::ObjectRef Laguagebuttn8;
  engine::ObjectRef Laguagebuttn9;
  engine::ObjectRef Laguagebuttn10;
  engine::ObjectRef Laguagebuttn11;
  engine::ObjectRef Laguagebuttn12;
  engine::ObjectRef Laguagebuttn13;
  engine::ObjectRef Laguagebuttn14;
  engine::ObjectRef Laguagebuttn15;
  engine::ObjectRef Laguagebuttn16;
  engine::ObjectRef Laguagebuttn17;
  engine::ObjectRef Laguagebuttn18;
  engine::ObjectRef Laguagebuttn19;
  engine::ObjectRef Laguagebuttn20;
  engine::ObjectRef Laguagebuttn21;
  engine::ObjectRef Laguagebuttn22;
  engine::ObjectRef Laguagebuttn23;
  engine::ObjectRef Laguagebuttn24;
  engine::ObjectRef Laguagebuttn25;
  engine::ObjectRef Laguagebuttn26;
  engine::ObjectRef Laguagebuttn27;
  engine::ObjectRef Laguagebuttn28;
  engine::ObjectRef Laguagebuttn29;
  engine::ObjectRef Laguagebuttn30;
  std::string GameStart, Score, BestScore;
  engine::Ref<engine::Label> GameStartText, ScoreText, BestSocreText;

  void awake() override;
  void start() override;

  void LANGUAGEPannelOpen();
  void LANGUAGEPannelExit();
  // The numbers passed by these operations are those of languageTable. handlerFor lists the same
  // operations by number, so a change to one of the three places must be made in all of them. They
  // take no arguments, which lets them share the Handler type.
  void EnglishLANGUAGE() { chooseLanguage(1); }
  void JapaneseLANGUAGE() { chooseLanguage(2); }
  void KoreanLANGUAGE() { chooseLanguage(3); }
  void ARABICLANGUAGE() { chooseLanguage(4); }
  void CZECHLANGUAGE() { chooseLanguage(5); }
  void DANISHLANGUAGE() { chooseLanguage(6); }
  void GERMANLANGUAGE() { chooseLanguage(7); }
  void GREEKLANGUAGE() { chooseLanguage(8); }
  void SPANISHLANGUAGE() { chooseLanguage(9); }
  void FINNISHLANGUAGE() { chooseLanguage(10); }
  void FRENCHLANGUAGE() { chooseLanguage(11); }
  void HEBREWLANGUAGE() { chooseLanguage(12); }
  void HINDILANGUAGE() { chooseLanguage(13); }
  void SERBOCROATIANLANGUAGE() { chooseLanguage(14); }
  void HUNGARIANLANGUAGE() { chooseLanguage(15); }
  void INDONESIANLANGUAGE() { chooseLanguage(16); }
  void ITALIANLANGUAGE() { chooseLanguage(17); }
  void DUTCHLANGUAGE() { chooseLanguage(18); }
  void NORWEGIANLANGUAGE() { chooseLanguage(19); }
  void POLISHLANGUAGE() { chooseLanguage(20); }
  void PORTUGUESELANGUAGE() { chooseLanguage(21); }
  void ROMANIANLANGUAGE() { chooseLanguage(22); }
  void RUSSIANLANGUAGE() { chooseLanguage(23); }
  void SLOVAKLANGUAGE() { chooseLanguage(24); }
  void SWEDISHLANGUAGE() { chooseLanguage(25); }
  void THAILANGUAGE() { chooseLanguage(26); }
  void TURKISHLANGUAGE() { chooseLanguage(27); }
  void VIETNAMESELANGUAGE() { chooseLanguage(28); }
  void CHINESESIMPLIFIEDLANGUAGE() { chooseLanguage(29); }
  void CHINESETRADITIONALLANGUAGE() { chooseLanguage(30); }
  // The two answers to the confirmation. LanguageOK saves and leaves the running game; LanguageNO
  // only hides the panel.
  void LanguageOK();
  void LanguageNO();
  void AppRestart();

  // The operation of the language button numbered `number` (1 to 30).
  using Handler = void (MainLocal::*)();
  // Gives null for a number outside that range, so check the result before calling through it.
  static Handler handlerFor(std::int32_t number);

  // The language buttons in number order (Laguagebuttn1 first).
  std::array<engine::ObjectRef*, 30> languageButtons();

  // The table the menu's texts come from, and its texts in the order they are filled.
  static constexpr std::string_view kTable = "expp";
  // Views a constant list with static storage, so the span stays valid without an instance.
  static std::span<const MenuTextEntry> fillList();

 private:
  void chooseLanguage(std::int32_t number);
  void fillTexts();
  // False means that a button was not set and the ones from there on were left as they were.
  bool markLanguageButton(std::int32_t selected);

  engine::SystemLanguage language = engine::SystemLanguage::Unknown;
};
