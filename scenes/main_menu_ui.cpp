#include "scenes/main_menu_ui.h"

#include "platform/core/runtime.h"
#include "scenes/help_pages.h"
#include "scenes/ui_kit.h"
#include "shell/main_manager.h"

namespace {

using namespace ui_kit;

void bind(engine::Object* buttonObject, std::function<void()> handler) {
  if (auto* b = buttonObject ? buttonObject->getComponent<engine::Button>() : nullptr) b->onClick = std::move(handler);
}

// The title, the two scores and the way into the game.
void buildFront(engine::Runtime& runtime, MainManager& menu, engine::Object& screen) {
  label(runtime, "Title", screen, {{0.5f, 1.0f}, {0.0f, -300.0f}, {980.0f, 200.0f}}, "RINGFALL", 150.0f,
        colors::kPrimary, true);
  label(runtime, "Tagline", screen, {{0.5f, 1.0f}, {0.0f, -470.0f}, {980.0f, 80.0f}}, "Drop through the tower", 48.0f,
        colors::kDimText);

  engine::Object& scores = card(runtime, "ScoreCard", screen, {{0.5f, 0.5f}, {0.0f, 170.0f}, {860.0f, 380.0f}});
  engine::Object& best = node(runtime, "Best", &scores, {{0.25f, 0.5f}, {0.0f, 0.0f}, {400.0f, 320.0f}});
  label(runtime, "BestCaption", best, {{0.5f, 1.0f}, {0.0f, -30.0f}, {380.0f, 70.0f}}, "BEST", 48.0f, colors::kDimText,
        true);
  menu.bestScoreText = label(runtime, "BestScoreText", best, {{0.5f, 0.0f}, {0.0f, 40.0f}, {380.0f, 180.0f}}, "0",
                             130.0f, colors::kPrimary, true);
  engine::Object& last = node(runtime, "Last", &scores, {{0.75f, 0.5f}, {0.0f, 0.0f}, {400.0f, 320.0f}});
  label(runtime, "LastCaption", last, {{0.5f, 1.0f}, {0.0f, -30.0f}, {380.0f, 70.0f}}, "LAST", 48.0f, colors::kDimText,
        true);
  menu.ScoreText = label(runtime, "LastScoreText", last, {{0.5f, 0.0f}, {0.0f, 40.0f}, {380.0f, 180.0f}}, "0", 130.0f,
                         colors::kText, true);

  button(runtime, "PlayButton", screen, {{0.5f, 0.5f}, {0.0f, -260.0f}, {660.0f, 220.0f}}, "PLAY", colors::kPrimary,
         call(menu, &MainManager::GameStart));
}

// Sound switch, help, game services and exit along the bottom.
void buildBottomRow(engine::Runtime& runtime, MainManager& menu, engine::Object& screen) {
  const glm::vec2 size{230.0f, 170.0f};
  const auto at = [&](float x) { return Place{{0.5f, 0.0f}, {x, 200.0f}, size}; };
  menu.SoundOnObj = button(runtime, "SoundOnButton", screen, at(-375.0f), "Sound on", colors::kSecondary,
                           call(menu, &MainManager::SoundOnButton))
                        .object();
  engine::Object& soundOff = button(runtime, "SoundOffButton", screen, at(-375.0f), "Sound off", colors::kSecondary,
                                    call(menu, &MainManager::SoundOffButton))
                                 .object();
  soundOff.setActive(false);
  menu.SoundOffObj = soundOff;
  button(runtime, "HelpButton", screen, at(-125.0f), "Help", colors::kSecondary,
         call(menu, &MainManager::MainHelpButton));
  button(runtime, "GamesButton", screen, at(125.0f), "Games", colors::kSecondary,
         call(menu, &MainManager::GooglePannelOpen));
  button(runtime, "ExitButton", screen, at(375.0f), "Exit", colors::kSecondary, call(menu, &MainManager::ExitButton));
}

void buildHelp(engine::Runtime& runtime, MainManager& menu) {
  HelpPages help = buildHelpPages(runtime);
  help.panel->setActive(false);
  menu.helpObj = help.panel;
  menu.HelpImg1 = help.pages[0];
  menu.HelpImg2 = help.pages[1];
  menu.HelpImg3 = help.pages[2];
  bind(help.previousButton, call(menu, &MainManager::LeftHelpBtn));
  bind(help.nextButton, call(menu, &MainManager::RightHelpBtn));
  bind(help.closeButton, call(menu, &MainManager::MainHelpButtonExit));
}

// The game-services panel; its sign-in controls join it with the game-services client.
void buildSignIn(engine::Runtime& runtime, MainManager& menu) {
  engine::Object& signIn = panel(runtime, "SignInPanel");
  engine::Object& box = card(runtime, "SignInCard", signIn, {{0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 700.0f}});
  label(runtime, "SignInTitle", box, {{0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 110.0f}}, "Game services", 68.0f,
        colors::kText, true);
  label(runtime, "SignInText", box, {{0.5f, 0.5f}, {0.0f, 40.0f}, {800.0f, 220.0f}},
        "Sign in to keep your achievements\nand see the leaderboards.", 44.0f, colors::kDimText);
  button(runtime, "SignInCloseButton", box, {{0.5f, 0.0f}, {0.0f, 60.0f}, {480.0f, 170.0f}}, "CLOSE", colors::kPrimary,
         call(menu, &MainManager::GooglePannelExit));
  signIn.setActive(false);
  menu.GoogleObj = signIn;
}

// The exit confirmation sits low, under the middle banner that opens with it.
void buildExit(engine::Runtime& runtime, MainManager& menu) {
  engine::Object& exit = panel(runtime, "ExitPanel");
  engine::Object& box = card(runtime, "ExitCard", exit, {{0.5f, 0.0f}, {0.0f, 240.0f}, {900.0f, 660.0f}});
  label(runtime, "ExitTitle", box, {{0.5f, 1.0f}, {0.0f, -70.0f}, {800.0f, 110.0f}}, "Leave the game?", 68.0f,
        colors::kText, true);
  button(runtime, "ExitNoButton", box, {{0.5f, 0.0f}, {0.0f, 250.0f}, {620.0f, 180.0f}}, "KEEP PLAYING",
         colors::kPrimary, call(menu, &MainManager::EscapebuttonNo));
  button(runtime, "ExitYesButton", box, {{0.5f, 0.0f}, {0.0f, 60.0f}, {620.0f, 150.0f}}, "QUIT", colors::kSecondary,
         call(menu, &MainManager::EscapebuttonYes));
  exit.setActive(false);
  menu.EscapeExitPannel = exit;
}

}  // namespace

void buildMainMenuUi(engine::Runtime& runtime, MainManager& menu) {
  engine::Object& screen = runtime.createObject("MainMenu");
  screen.addComponent<engine::UiRect>().stretch = true;
  screen.addComponent<engine::Image>().color = {0.07f, 0.09f, 0.18f, 1.0f};
  buildFront(runtime, menu, screen);
  buildBottomRow(runtime, menu, screen);
  buildHelp(runtime, menu);
  buildSignIn(runtime, menu);
  buildExit(runtime, menu);
}
