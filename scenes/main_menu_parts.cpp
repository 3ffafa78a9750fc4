/*
 * Gives the main menu's builders one call for making a button and registering its caption. The two
 * button overloads make the same ui_kit button and differ in where the caption goes: into a
 * MainLocal field, with the label named after that field, or into `texts` as a table row. The type
 * of the argument after the handler picks between them.
 */
#include "scenes/main_menu_parts.h"

namespace {

// The label objects go by the names of the fields that hold them.
std::string fieldName(engine::Ref<engine::Label> MainLocal::*field) {
  struct Name {
    engine::Ref<engine::Label> MainLocal::*field;
    const char* name;
  };
  // A pointer to member carries no name at run time, so the names are listed by hand. A field that
  // is not in the list still works, but its label is called "Label".
  static const Name kNames[] = {
      {&MainLocal::GameTitleText, "GameTitleText"},
      {&MainLocal::MainSettingsText, "MainSettingsText"},
      {&MainLocal::ReviewsText, "ReviewsText"},
      {&MainLocal::HelpsText, "HelpsText"},
      {&MainLocal::TermsofservicesText, "TermsofservicesText"},
      {&MainLocal::privacypolicyText, "privacypolicyText"},
      {&MainLocal::GameEndText, "GameEndText"},
      {&MainLocal::SoundONText, "SoundONText"},
      {&MainLocal::SoundOFFText, "SoundOFFText"},
      {&MainLocal::LanguageNameText, "LanguageNameText"},
      {&MainLocal::LanguageChoiceText, "LanguageChoiceText"},
      {&MainLocal::LanguageyesnoText, "LanguageyesnoText"},
      {&MainLocal::HelpStringText1, "HelpStringText1"},
      {&MainLocal::HelpStringText2, "HelpStringText2"},
      {&MainLocal::HelpStringText3, "HelpStringText3"},
      {&MainLocal::GameStartText, "GameStartText"},
      {&MainLocal::ScoreText, "ScoreText"},
      {&MainLocal::BestSocreText, "BestSocreText"},
  };
  for (const Name& n : kNames) {
    if (n.field == field) return n.name;
  }
  return "Label";
}

}  // namespace

// Null adds no entry, so builders can pass captionOf's result without a check.
void MainMenuParts::text(engine::Label* label, std::size_t row, std::vector<std::string> arguments) {
  if (label) texts.entries.push_back({*label, row, std::move(arguments)});
}

engine::Button& MainMenuParts::button(std::string name, engine::Object& parent, ui_kit::Place place,
                                      std::string caption, glm::vec4 color, std::function<void()> handler,
                                      engine::Ref<engine::Label> MainLocal::*field) {
  engine::Button& made =
      ui_kit::button(runtime, std::move(name), parent, place, std::move(caption), color, std::move(handler));
  // Passing &MainLocal::HelpsText, for example, makes local.HelpsText refer to a label named
  // "HelpsText". Without a caption, or with a null field, the button is still made and nothing is
  // stored.
  if (engine::Label* shown = ui_kit::captionOf(made); shown && field)
    local.*field = ui_kit::named(*shown, fieldName(field));
  return made;
}

// `row` should be a std::size_t constant: a bare 0 would fit the pointer-to-member overload
// equally well and not compile.
engine::Button& MainMenuParts::button(std::string name, engine::Object& parent, ui_kit::Place place,
                                      std::string caption, glm::vec4 color, std::function<void()> handler,
                                      std::size_t row, std::vector<std::string> arguments) {
  engine::Button& made =
      ui_kit::button(runtime, std::move(name), parent, place, std::move(caption), color, std::move(handler));
  // `caption` is the wording the button is made with; the entry added here ties the label to its
  // row.
  text(ui_kit::captionOf(made), row, std::move(arguments));
  return made;
}
