/*
 * Builds the pause side of the game scene: a music object, a pause button on a full-screen root,
 * and hidden panels for the pause, two confirmations and help. The builders store the objects they
 * make in the menu component, whose methods are also the button handlers. A label gets its words
 * in one of two ways: through a field of the language component, or through a row number queued in
 * the table component. The builders keep no state of their own, so what later code needs has to be
 * stored in those three components.
 */
#include "scenes/in_game_menu_ui.h"

#include <string>
#include <vector>

#include "localization/stage_local.h"
#include "localization/table_labels.h"
#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"
#include "scenes/help_pages.h"
#include "scenes/music_object.h"
#include "scenes/text_rows.h"
#include "scenes/ui_kit/ui_kit.h"
#include "shell/game_manager.h"

namespace {

using namespace ui_kit;

// Above the level's own screens (the end-of-game screen included): the back key opens the pause
// panel over them.
constexpr int kPauseLayer = 10;
// Both questions are asked over the pause panel, so they need a higher layer than it has.
constexpr int kConfirmLayer = 11;
// Help is also reached from a button on the pause panel, and it stands above the confirmations
// too.
constexpr int kHelpLayer = 12;

// Returns the object it was given, so a panel can be made and lifted in one expression. The object
// must already have a UiRect, because the lookup is used without a check.
engine::Object& layered(engine::Object& panelObject, int layer) {
  panelObject.getComponent<engine::UiRect>()->layer = layer;
  return panelObject;
}

// Points a field of the language component at the button's caption label. If the button has no
// caption, the field keeps what it held.
void captionTo(engine::Button& button, engine::Ref<engine::Label>& field, const char* name) {
  if (engine::Label* caption = captionOf(button)) field = named(*caption, name);
}

// Queues a label with its table row and the arguments for that row. A null label is skipped, so a
// result of captionOf can be passed straight in.
void textOf(TableLabels& texts, engine::Label* label, std::size_t row, std::vector<std::string> arguments = {}) {
  if (label) texts.entries.push_back({*label, row, std::move(arguments)});
}

// The pause panel sits low, under the middle banner that opens with it.
void buildPause(engine::Runtime& runtime, GameManager& menu, StageLocal& local, TableLabels& texts) {
  engine::Object& pause = layered(panel(runtime, "PausePanel"), kPauseLayer);
  engine::Object& box = card(runtime, "PauseCard", pause, {{0.5f, 0.0f}, {0.0f, 140.0f}, {920.0f, 980.0f}});
  textOf(texts,
         &label(runtime, "PauseTitle", box, {{0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 120.0f}}, "Paused", 80.0f,
                colors::kText, true),
         localgameplay_rows::kPaused);
  // The string, here local.continuename, is read now and becomes the button's first caption. The
  // label itself then goes to the matching Text field, and the buttons below follow the same
  // pattern.
  captionTo(button(runtime, "ContinueButton", box, {{0.5f, 1.0f}, {0.0f, -230.0f}, {640.0f, 190.0f}},
                   local.continuename, colors::kPrimary, call(menu, &GameManager::SopPannelExit)),
            local.continuenameText, "continuenameText");
  // Three buttons 292 wide stand 298 apart, which leaves 6 between neighbours. The row is 2 * 298
  // + 292 = 888 wide and fits the 920 card, so a wider button needs new offsets as well.
  const glm::vec2 rowSize{292.0f, 160.0f};
  captionTo(button(runtime, "RestartButton", box, {{0.5f, 1.0f}, {-298.0f, -480.0f}, rowSize}, local.Startagainname,
                   colors::kSecondary, call(menu, &GameManager::MainRestartBtn)),
            local.StartagainnameText, "StartagainnameText");
  captionTo(button(runtime, "MenuButton", box, {{0.5f, 1.0f}, {0.0f, -480.0f}, rowSize}, local.Menu, colors::kSecondary,
                   call(menu, &GameManager::MainMenuBtn)),
            local.MenuText, "MenuText");
  captionTo(button(runtime, "HelpButton", box, {{0.5f, 1.0f}, {298.0f, -480.0f}, rowSize}, local.Help,
                   colors::kSecondary, call(menu, &GameManager::HelpButton)),
            local.HelpText, "HelpText");
  // The on and off buttons share this place and look like one switch, so just one of them may be
  // active at a time.
  const Place soundPlace{{0.5f, 0.0f}, {0.0f, 70.0f}, {460.0f, 160.0f}};
  engine::Button& soundOn = button(runtime, "SoundOnButton", box, soundPlace, local.SoundOn, colors::kSecondary,
                                   call(menu, &GameManager::SoundOnButton));
  captionTo(soundOn, local.SoundOnText, "SoundOnText");
  menu.SoundOnObj = soundOn.object();
  engine::Button& soundOff = button(runtime, "SoundOffButton", box, soundPlace, local.SoundOff, colors::kSecondary,
                                    call(menu, &GameManager::SoundOffButton));
  captionTo(soundOff, local.SoundOffText, "SoundOffText");
  // The switch starts with the on button showing. Both objects go to the menu component, which
  // needs the pair to swap them.
  soundOff.object().setActive(false);
  menu.SoundOffObj = soundOff.object();
  // The panel is filled first and then hidden, so the scene starts unpaused to the eye.
  pause.setActive(false);
  menu.StopObj = pause;
}

// A yes-or-cancel question over the pause panel.
struct Confirm {
  engine::Object* panel;
  engine::Label* question;
  // This and the cancel label come from captionOf and may be null, which textOf tolerates. The
  // panel and the question point at objects made in buildConfirm.
  engine::Label* yes;
  engine::Label* cancel;
};

// Makes one hidden confirmation and returns the parts the caller still has to wire. The name also
// forms the names of the children: "RestartPanel" gives "RestartPanelCard" and
// "RestartPanelTitle". Measured from the card's foot, cancel fills 60 to 210 and yes 250 to 430,
// so yes stands on top.
Confirm buildConfirm(engine::Runtime& runtime, const char* name, const std::string& question, const char* yesName,
                     const std::string& yesCaption, std::function<void()> yes, const char* cancelName,
                     std::function<void()> cancel) {
  engine::Object& confirm = layered(panel(runtime, name), kConfirmLayer);
  engine::Object& box =
      card(runtime, std::string(name) + "Card", confirm, {{0.5f, 0.0f}, {0.0f, 240.0f}, {900.0f, 660.0f}});
  engine::Label& title = label(runtime, std::string(name) + "Title", box,
                               {{0.5f, 1.0f}, {0.0f, -60.0f}, {820.0f, 140.0f}}, question, 62.0f, colors::kText, true);
  engine::Button& yesButton = button(runtime, yesName, box, {{0.5f, 0.0f}, {0.0f, 250.0f}, {620.0f, 180.0f}},
                                     yesCaption, colors::kPrimary, std::move(yes));
  engine::Button& cancelButton = button(runtime, cancelName, box, {{0.5f, 0.0f}, {0.0f, 60.0f}, {620.0f, 150.0f}},
                                        "CANCEL", colors::kSecondary, std::move(cancel));
  confirm.setActive(false);
  return {&confirm, &title, captionOf(yesButton), captionOf(cancelButton)};
}

// Takes the shared help card and ties it to this scene's components. The pointers are dereferenced
// without checks, so buildHelpPages must have filled them.
void buildHelp(engine::Runtime& runtime, GameManager& menu, StageLocal& local, TableLabels& texts) {
  HelpPages help = buildHelpPages(runtime);
  layered(*help.panel, kHelpLayer);
  help.panel->setActive(false);
  menu.HelpObj = help.panel;
  menu.HelpImg1 = help.pages[0];
  menu.HelpImg2 = help.pages[1];
  menu.HelpImg3 = help.pages[2];
  bind(help.previousButton, call(menu, &GameManager::LeftHelpBtn));
  bind(help.nextButton, call(menu, &GameManager::RightHelpBtn));
  bind(help.closeButton, call(menu, &GameManager::HelpButtonExit));
  local.HelpinText = named(*help.title, "HelpinText");
  local.HelpText1 = named(*help.subtitle, "HelpText1");
  local.HelpText2 = named(*help.closeCaption, "HelpText2");
  local.MenuHelpText1 = named(*help.pageTexts[0], "MenuHelpText1");
  local.MenuHelpText2 = named(*help.pageTexts[1], "MenuHelpText2");
  local.MenuHelpText3 = named(*help.pageTexts[2], "MenuHelpText3");
  // The three title rows must follow one another in the table, in page order. For i = 1 the title
  // is row kHelpPageTitle1 + 1 and the counter gets the arguments "2" and "3".
  for (std::size_t i = 0; i < 3; ++i) {
    textOf(texts, help.pageTitles[i], localgameplay_rows::kHelpPageTitle1 + i);
    textOf(texts, help.pageNumbers[i], localgameplay_rows::kPageCounter, {std::to_string(i + 1), "3"});
  }
}

}  // namespace

void buildInGameMenu(engine::Runtime& runtime, GameManager& menu, StageLocal& local, TableLabels& texts) {
  // The component holds a single table name, so the rows queued here must come from
  // localgameplay_rows.
  texts.table = "localgameplay";
  engine::Object& music = addSceneMusic(runtime, "Music");
  menu.basicSound = music.getComponent<engine::AudioSource>();

  // The pause button stands in the top-right corner, under the top banner.
  engine::Object& corner = runtime.createObject("InGameMenu");
  // Stretching the root over the screen makes the pause button's anchor {1, 1} mean the screen's
  // top-right corner.
  corner.addComponent<engine::UiRect>().stretch = true;
  button(runtime, "PauseButton", corner, {{1.0f, 1.0f}, {-40.0f, -190.0f}, {150.0f, 150.0f}}, "II", colors::kSecondary,
         call(menu, &GameManager::StopPannel));
  buildPause(runtime, menu, local, texts);
  // Three handlers with similar names meet here: the pause panel's restart button has
  // MainRestartBtn, yes has ReStartButton and cancel has MainRestartBtnExit.
  const Confirm restart = buildConfirm(runtime, "RestartPanel", local.Gamegiveup, "RestartYesButton",
                                       local.Startagainname, call(menu, &GameManager::ReStartButton),
                                       "RestartCancelButton", call(menu, &GameManager::MainRestartBtnExit));
  menu.MainRestartObj = restart.panel;
  local.GamegiveupText = named(*restart.question, "GamegiveupText");
  // The question belongs to the language component, while the two answers take table rows that
  // replace the captions given at creation.
  textOf(texts, restart.yes, localgameplay_rows::kRestart);
  textOf(texts, restart.cancel, localgameplay_rows::kCancel);
  const Confirm toMenu = buildConfirm(runtime, "MainMenuPanel", local.GameExit, "MainMenuYesButton", local.Menu,
                                      call(menu, &GameManager::MainScnen), "MainMenuCancelButton",
                                      call(menu, &GameManager::MainMenuBtnExit));
  menu.MainMenuObj = toMenu.panel;
  local.GameExitText = named(*toMenu.question, "GameExitText");
  textOf(texts, toMenu.yes, localgameplay_rows::kMenu);
  textOf(texts, toMenu.cancel, localgameplay_rows::kCancel);
  buildHelp(runtime, menu, local, texts);
}
