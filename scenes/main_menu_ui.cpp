/*
 * Builds the main menu as one full-screen root with its buttons and scores, plus separate panels
 * that start hidden. The part builders share a MainMenuParts, which carries the scene's components
 * and the helpers that tie a label to its words. Panels and value labels are stored in the menu
 * component, translated labels in the language component, and the remaining words are queued as
 * rows of "expp". Button presses go straight to methods of those components, so a panel can be
 * shown later only through the reference stored for it here.
 */
#include "scenes/main_menu_ui.h"

#include <string>

#include "localization/language_table.h"
#include "localization/main_local.h"
#include "localization/table_labels.h"
#include "platform/core/runtime.h"
#include "scenes/help_pages.h"
#include "scenes/main_menu_parts.h"
#include "scenes/text_rows.h"
#include "scenes/ui_kit/ui_kit.h"
#include "shell/main_manager.h"

namespace {

using namespace ui_kit;

using Menu = MainMenuParts;

// The title, the two scores and the way into the game.
void buildFront(Menu& m, engine::Object& screen) {
  engine::Runtime& runtime = m.runtime;
  m.local.GameTitleText = label(runtime, "GameTitleText", screen, {{0.5f, 1.0f}, {0.0f, -300.0f}, {980.0f, 200.0f}},
                                "RINGFALL", 150.0f, colors::kPrimary, true);
  // Low enough that the marks above Devanagari and Thai letters stay clear of the title's "g".
  m.text(&label(runtime, "Tagline", screen, {{0.5f, 1.0f}, {0.0f, -500.0f}, {980.0f, 80.0f}}, "Drop through the tower",
                48.0f, colors::kDimText),
         expp_rows::kTagline);

  engine::Object& scores = card(runtime, "ScoreCard", screen, {{0.5f, 0.5f}, {0.0f, 190.0f}, {860.0f, 300.0f}});
  // The two columns split the card evenly: this one covers 30 to 430 of the 860 width, and the
  // other, set in from the right edge, covers 430 to 830.
  engine::Object& best = node(runtime, "Best", &scores, {{0.0f, 0.5f}, {30.0f, 0.0f}, {400.0f, 260.0f}});
  m.local.BestSocreText = label(runtime, "BestSocreText", best, {{0.5f, 1.0f}, {0.0f, -30.0f}, {380.0f, 70.0f}}, "BEST",
                                48.0f, colors::kDimText, true);
  // Caption and number have different owners: the word goes to the language component, the value
  // label to the menu component. The "0" stands until a score is written.
  m.manager.bestScoreText = label(runtime, "BestScoreValue", best, {{0.5f, 0.0f}, {0.0f, 20.0f}, {380.0f, 160.0f}}, "0",
                                  120.0f, colors::kPrimary, true);
  engine::Object& last = node(runtime, "Last", &scores, {{1.0f, 0.5f}, {-30.0f, 0.0f}, {400.0f, 260.0f}});
  m.local.ScoreText = label(runtime, "ScoreText", last, {{0.5f, 1.0f}, {0.0f, -30.0f}, {380.0f, 70.0f}}, "LAST", 48.0f,
                            colors::kDimText, true);
  m.manager.ScoreText = label(runtime, "LastScoreValue", last, {{0.5f, 0.0f}, {0.0f, 20.0f}, {380.0f, 160.0f}}, "0",
                              120.0f, colors::kText, true);

  m.button("PlayButton", screen, {{0.5f, 0.5f}, {0.0f, -140.0f}, {660.0f, 220.0f}}, "PLAY", colors::kPrimary,
           call(m.manager, &MainManager::GameStart), &MainLocal::GameStartText);
}

// Language and settings above the bottom row of sound switch, help and exit.
void buildBottomRows(Menu& m, engine::Object& screen) {
  // The rows on the foot of the screen are placed by hand in several functions. From the bottom
  // they fill 20 to 140 (legal links), 155 to 280, 290 to 420 (this one), 430 to 550 (share and
  // links) and 570 to 690 (side games). A taller row here runs into the one above.
  const auto wide = [](float x) { return Place{{0.5f, 0.0f}, {x, 290.0f}, {470.0f, 130.0f}}; };
  m.button("LanguageButton", screen, wide(-245.0f), "English", colors::kSecondary,
           call(m.local, &MainLocal::LANGUAGEPannelOpen), &MainLocal::LanguageNameText);
  // The name GamesButton can mislead: this button says Settings and opens through
  // GooglePannelOpen. The side games have MoreGamesPanelButton, in buildGames.
  m.text(captionOf(ui_kit::button(m.runtime, "GamesButton", screen, wide(245.0f), "Settings", colors::kSecondary,
                                  call(m.manager, &MainManager::GooglePannelOpen))),
         expp_rows::kSettings);

  // Buttons 310 wide at -330, 0 and 330 leave gaps of 20, the same gap as between the two wide
  // buttons above.
  const auto at = [](float x) { return Place{{0.5f, 0.0f}, {x, 155.0f}, {310.0f, 125.0f}}; };
  m.manager.SoundOnObj = m.button("SoundOnButton", screen, at(-330.0f), "Sound on", colors::kSecondary,
                                  call(m.manager, &MainManager::SoundOnButton), &MainLocal::SoundONText)
                             .object();
  engine::Object& soundOff = m.button("SoundOffButton", screen, at(-330.0f), "Sound off", colors::kSecondary,
                                      call(m.manager, &MainManager::SoundOffButton), &MainLocal::SoundOFFText)
                                 .object();
  // Both sound buttons lie in the same place, so one has to be hidden. The menu starts with the on
  // button showing.
  soundOff.setActive(false);
  m.manager.SoundOffObj = soundOff;
  m.button("HelpButton", screen, at(0.0f), "Help", colors::kSecondary, call(m.manager, &MainManager::MainHelpButton),
           &MainLocal::HelpsText);
  m.text(captionOf(ui_kit::button(m.runtime, "ExitButton", screen, at(330.0f), "Exit", colors::kSecondary,
                                  call(m.manager, &MainManager::ExitButton))),
         expp_rows::kExit);
}

// Uses the same card as the in-game menu but divides the words differently: here the language
// component gets just the three page texts, and the title, subtitle, page titles, counters and
// close caption are table rows.
void buildHelp(Menu& m) {
  HelpPages help = buildHelpPages(m.runtime);
  help.panel->setActive(false);
  m.manager.helpObj = help.panel;
  m.manager.HelpImg1 = help.pages[0];
  m.manager.HelpImg2 = help.pages[1];
  m.manager.HelpImg3 = help.pages[2];
  bind(help.previousButton, call(m.manager, &MainManager::LeftHelpBtn));
  bind(help.nextButton, call(m.manager, &MainManager::RightHelpBtn));
  bind(help.closeButton, call(m.manager, &MainManager::MainHelpButtonExit));
  m.local.HelpStringText1 = named(*help.pageTexts[0], "HelpStringText1");
  m.local.HelpStringText2 = named(*help.pageTexts[1], "HelpStringText2");
  m.local.HelpStringText3 = named(*help.pageTexts[2], "HelpStringText3");
  m.text(help.title, expp_rows::kHelp);
  m.text(help.subtitle, expp_rows::kHelpTitle);
  // Page titles are found by adding the index to the first row, so those three rows must stay
  // together and in order. The last pass, i = 2, gives the counter "3" and "3".
  for (std::size_t i = 0; i < 3; ++i) {
    m.text(help.pageTitles[i], expp_rows::kHelpPageTitle1 + i);
    m.text(help.pageNumbers[i], expp_rows::kPageCounter, {std::to_string(i + 1), "3"});
  }
  m.text(help.closeCaption, expp_rows::kClose);
}

// Thirty buttons, each in its own language and script, in three columns.
void buildLanguages(Menu& m) {
  engine::Runtime& runtime = m.runtime;
  engine::Object& languages = panel(runtime, "LanguagePanel");
  engine::Object& box = card(runtime, "LanguageCard", languages, {{0.5f, 0.5f}, {0.0f, -90.0f}, {1020.0f, 1640.0f}});
  m.local.LanguageChoiceText =
      label(runtime, "LanguageChoiceText", box, {{0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 100.0f}}, "Choose a language",
            62.0f, colors::kText, true);
  // These are pointers to the language component's own references. Assigning through them in the
  // loop fills the component, not this local array.
  const std::array<engine::ObjectRef*, 30> buttons = m.local.languageButtons();
  for (const Language& language : languageTable()) {
    // Numbers in the table start at 1 and array slots at 0. A number must lie in 1 to 30, since
    // the array is indexed without a check, and must not repeat, or the later button would replace
    // the earlier one in its slot.
    const int index = language.number - 1;
    // Column and row come from integer arithmetic before the cast. Number 5 has index 4, so column
    // 4 % 3 - 1 = 0 gives x = 0 and row 4 / 3 = 1 gives y = -278. Number 30 lands at x = 320, y =
    // -1302 and ends at -1422, above the close button, whose top is at -1480.
    const float x = static_cast<float>(index % 3 - 1) * 320.0f;
    const float y = -150.0f - static_cast<float>(index / 3) * 128.0f;
    // The handler is looked up with the table's number, counted from 1, and not with the index.
    // The place comes from the number as well, so the order of the table's entries doesn't move
    // any button.
    engine::Button& b = ui_kit::button(runtime, "Laguagebuttn" + std::to_string(language.number), box,
                                       {{0.5f, 1.0f}, {x, y}, {300.0f, 120.0f}}, std::string(language.ownName),
                                       colors::kSecondary, call(m.local, MainLocal::handlerFor(language.number)));
    // The caption is marked with its own language, because its script can differ from that of the
    // rest of the menu.
    if (engine::Label* caption = captionOf(b)) caption->language = std::string(language.key);
    *buttons[static_cast<std::size_t>(index)] = b.object();
  }
  m.text(captionOf(ui_kit::button(runtime, "LanguageCloseButton", box, {{0.5f, 0.0f}, {0.0f, 30.0f}, {480.0f, 130.0f}},
                                  "CLOSE", colors::kPrimary, call(m.local, &MainLocal::LANGUAGEPannelExit))),
         expp_rows::kClose);
  languages.setActive(false);
  // Two components refer to this one panel. The open and close buttons call the language
  // component, but the menu component holds it too, so a replacement panel must be stored in both.
  m.local.LANGUAGEPannelObj = languages;
  m.manager.languageObj = languages;

  // The question is a separate panel, not a child of the language list, so each can be shown or
  // hidden without the other. It also goes to both components, below.
  engine::Object& confirm = panel(runtime, "LanguageConfirmPanel");
  engine::Object& question =
      card(runtime, "LanguageConfirmCard", confirm, {{0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 740.0f}});
  m.local.LanguageyesnoText =
      label(runtime, "LanguageyesnoText", question, {{0.5f, 1.0f}, {0.0f, -60.0f}, {820.0f, 200.0f}},
            "Restart the game in this language?", 58.0f, colors::kText, true);
  m.text(
      captionOf(ui_kit::button(runtime, "LanguageYesButton", question, {{0.5f, 0.0f}, {0.0f, 250.0f}, {620.0f, 170.0f}},
                               "YES", colors::kPrimary, call(m.local, &MainLocal::LanguageOK))),
      expp_rows::kYes);
  m.text(
      captionOf(ui_kit::button(runtime, "LanguageNoButton", question, {{0.5f, 0.0f}, {0.0f, 60.0f}, {620.0f, 150.0f}},
                               "NO", colors::kSecondary, call(m.local, &MainLocal::LanguageNO))),
      expp_rows::kNo);
  confirm.setActive(false);
  m.local.LANGUAGEPYesorNo = confirm;
  m.manager.languageConfirmObj = confirm;
}

// The exit confirmation sits low, under the middle banner that opens with it.
void buildExit(Menu& m) {
  engine::Runtime& runtime = m.runtime;
  engine::Object& exit = panel(runtime, "ExitPanel");
  engine::Object& box = card(runtime, "ExitCard", exit, {{0.5f, 0.0f}, {0.0f, 240.0f}, {900.0f, 660.0f}});
  m.local.GameEndText = label(runtime, "GameEndText", box, {{0.5f, 1.0f}, {0.0f, -60.0f}, {820.0f, 140.0f}},
                              "Leave the game?", 64.0f, colors::kText, true);
  // The prominent upper button is the one that stays, bound to EscapebuttonNo. This is the reverse
  // of the in-game confirmations, where the upper button carries out the action. The handlers' No
  // and Yes answer the question in the title, "Leave the game?".
  m.text(captionOf(ui_kit::button(runtime, "ExitNoButton", box, {{0.5f, 0.0f}, {0.0f, 250.0f}, {620.0f, 180.0f}},
                                  "KEEP PLAYING", colors::kPrimary, call(m.manager, &MainManager::EscapebuttonNo))),
         expp_rows::kKeepPlaying);
  m.text(captionOf(ui_kit::button(runtime, "ExitYesButton", box, {{0.5f, 0.0f}, {0.0f, 60.0f}, {620.0f, 150.0f}},
                                  "QUIT", colors::kSecondary, call(m.manager, &MainManager::EscapebuttonYes))),
         expp_rows::kQuit);
  exit.setActive(false);
  m.manager.EscapeExitPannel = exit;
}

// Under PLAY, the way to the side games: a button that opens their panel.
void buildGames(Menu& m, engine::Object& screen) {
  engine::Runtime& runtime = m.runtime;
  // The opening button belongs to the menu screen, while the panel built below stands on its own
  // and is hidden at first.
  m.text(captionOf(ui_kit::button(runtime, "MoreGamesPanelButton", screen,
                                  {{0.5f, 0.0f}, {0.0f, 570.0f}, {560.0f, 120.0f}}, "Games", colors::kSecondary,
                                  call(m.manager, &MainManager::GamesPannelOpen))),
         expp_rows::kGames);
  engine::Object& games = panel(runtime, "GamesPanel");
  engine::Object& box = card(runtime, "GamesCard", games, {{0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 920.0f}});
  m.text(&label(runtime, "GamesTitle", box, {{0.5f, 1.0f}, {0.0f, -60.0f}, {820.0f, 120.0f}}, "Choose a game", 68.0f,
                colors::kText, true),
         expp_rows::kGamesTitle);
  // Both games share this size. The first button fills 240 to 420 from the card's top and the
  // second 450 to 630. The back button starts at 710, so a third button of this height would not
  // fit without a taller card.
  const glm::vec2 size{680.0f, 180.0f};
  m.text(captionOf(ui_kit::button(runtime, "FlappyButton", box, {{0.5f, 1.0f}, {0.0f, -240.0f}, size}, "Bird Flight",
                                  colors::kPrimary, call(m.manager, &MainManager::FlappyGameStart))),
         expp_rows::kModeFlight);
  m.text(captionOf(ui_kit::button(runtime, "ThrowButton", box, {{0.5f, 1.0f}, {0.0f, -450.0f}, size}, "Hoop Shot",
                                  colors::kPrimary, call(m.manager, &MainManager::ThrowGameStart))),
         expp_rows::kModeThrow);
  m.text(captionOf(ui_kit::button(runtime, "GamesBackButton", box, {{0.5f, 0.0f}, {0.0f, 60.0f}, {480.0f, 150.0f}},
                                  "BACK", colors::kSecondary, call(m.manager, &MainManager::GamesPannelExit))),
         expp_rows::kBack);
  games.setActive(false);
  m.manager.gamesObj = games;
}

}  // namespace

// Entry point for the scene builder. The components must exist already and have to outlive the
// buttons, since the handlers are bound to them.
void buildMainMenuUi(engine::Runtime& runtime, MainManager& menu, MainLocal& local, TableLabels& texts,
                     GoogleManager& games, AndroidShare& share) {
  // One table name serves the whole component, so the rows queued by the part builders, in the
  // settings panel and the outside links too, must come from expp_rows.
  texts.table = "expp";
  // The values follow the order of the struct's members. It holds nothing but references, so it
  // can end with this call while the components live on.
  Menu m{runtime, menu, local, texts};
  engine::Object& screen = runtime.createObject("MainMenu");
  // The root must cover the screen, because the parts place their widgets by anchors on it. With a
  // smaller root, an anchor at {0.5, 0} would no longer mean the foot of the screen.
  screen.addComponent<engine::UiRect>().stretch = true;
  screen.addComponent<engine::Image>().color = {0.07f, 0.09f, 0.18f, 1.0f};
  buildFront(m, screen);
  buildBottomRows(m, screen);
  buildOutsideLinks(m, screen, share);
  buildHelp(m);
  buildSignInPanel(m, games);
  buildExit(m);
  buildLanguages(m);
  buildGames(m, screen);
}
