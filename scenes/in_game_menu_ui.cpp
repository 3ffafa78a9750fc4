#include "scenes/in_game_menu_ui.h"

#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"
#include "scenes/help_pages.h"
#include "scenes/scene_music.h"
#include "scenes/ui_kit.h"
#include "shell/game_manager.h"

namespace {

using namespace ui_kit;

// Above the level's own screens (the end-of-game screen included): the back key opens the pause
// panel over them.
constexpr int kPauseLayer = 10;
constexpr int kConfirmLayer = 11;
constexpr int kHelpLayer = 12;

void bind(engine::Object* buttonObject, std::function<void()> handler) {
  if (auto* b = buttonObject ? buttonObject->getComponent<engine::Button>() : nullptr) b->onClick = std::move(handler);
}

engine::Object& layered(engine::Object& panelObject, int layer) {
  panelObject.getComponent<engine::UiRect>()->layer = layer;
  return panelObject;
}

// The pause panel sits low, under the middle banner that opens with it.
void buildPause(engine::Runtime& runtime, GameManager& menu) {
  engine::Object& pause = layered(panel(runtime, "PausePanel"), kPauseLayer);
  engine::Object& box = card(runtime, "PauseCard", pause, {{0.5f, 0.0f}, {0.0f, 140.0f}, {920.0f, 980.0f}});
  label(runtime, "PauseTitle", box, {{0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 120.0f}}, "Paused", 80.0f, colors::kText,
        true);
  button(runtime, "ContinueButton", box, {{0.5f, 1.0f}, {0.0f, -230.0f}, {640.0f, 190.0f}}, "CONTINUE",
         colors::kPrimary, call(menu, &GameManager::SopPannelExit));
  const glm::vec2 rowSize{260.0f, 160.0f};
  button(runtime, "RestartButton", box, {{0.5f, 1.0f}, {-290.0f, -480.0f}, rowSize}, "Restart", colors::kSecondary,
         call(menu, &GameManager::MainRestartBtn));
  button(runtime, "MenuButton", box, {{0.5f, 1.0f}, {0.0f, -480.0f}, rowSize}, "Menu", colors::kSecondary,
         call(menu, &GameManager::MainMenuBtn));
  button(runtime, "HelpButton", box, {{0.5f, 1.0f}, {290.0f, -480.0f}, rowSize}, "Help", colors::kSecondary,
         call(menu, &GameManager::HelpButton));
  const Place soundPlace{{0.5f, 0.0f}, {0.0f, 70.0f}, {460.0f, 160.0f}};
  menu.SoundOnObj = button(runtime, "SoundOnButton", box, soundPlace, "Sound on", colors::kSecondary,
                           call(menu, &GameManager::SoundOnButton))
                        .object();
  engine::Object& soundOff = button(runtime, "SoundOffButton", box, soundPlace, "Sound off", colors::kSecondary,
                                    call(menu, &GameManager::SoundOffButton))
                                 .object();
  soundOff.setActive(false);
  menu.SoundOffObj = soundOff;
  pause.setActive(false);
  menu.StopObj = pause;
}

// A yes-or-cancel question over the pause panel.
engine::Object& buildConfirm(engine::Runtime& runtime, const char* name, const char* question, const char* yesName,
                             const char* yesCaption, std::function<void()> yes, const char* cancelName,
                             std::function<void()> cancel) {
  engine::Object& confirm = layered(panel(runtime, name), kConfirmLayer);
  engine::Object& box =
      card(runtime, std::string(name) + "Card", confirm, {{0.5f, 0.0f}, {0.0f, 240.0f}, {900.0f, 660.0f}});
  label(runtime, std::string(name) + "Title", box, {{0.5f, 1.0f}, {0.0f, -70.0f}, {820.0f, 110.0f}}, question, 62.0f,
        colors::kText, true);
  button(runtime, yesName, box, {{0.5f, 0.0f}, {0.0f, 250.0f}, {620.0f, 180.0f}}, yesCaption, colors::kPrimary,
         std::move(yes));
  button(runtime, cancelName, box, {{0.5f, 0.0f}, {0.0f, 60.0f}, {620.0f, 150.0f}}, "CANCEL", colors::kSecondary,
         std::move(cancel));
  confirm.setActive(false);
  return confirm;
}

void buildHelp(engine::Runtime& runtime, GameManager& menu) {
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
}

}  // namespace

void buildInGameMenu(engine::Runtime& runtime, GameManager& menu) {
  engine::Object& music = addSceneMusic(runtime, "Music");
  menu.basicSound = music.getComponent<engine::AudioSource>();

  // The pause button stands in the top-right corner, under the top banner.
  engine::Object& corner = runtime.createObject("InGameMenu");
  corner.addComponent<engine::UiRect>().stretch = true;
  button(runtime, "PauseButton", corner, {{1.0f, 1.0f}, {-40.0f, -190.0f}, {150.0f, 150.0f}}, "II", colors::kSecondary,
         call(menu, &GameManager::StopPannel));
  buildPause(runtime, menu);
  menu.MainRestartObj = buildConfirm(runtime, "RestartPanel", "Restart this level?", "RestartYesButton", "RESTART",
                                     call(menu, &GameManager::ReStartButton), "RestartCancelButton",
                                     call(menu, &GameManager::MainRestartBtnExit));
  menu.MainMenuObj = buildConfirm(runtime, "MainMenuPanel", "Leave for the main menu?", "MainMenuYesButton",
                                  "MAIN MENU", call(menu, &GameManager::MainScnen), "MainMenuCancelButton",
                                  call(menu, &GameManager::MainMenuBtnExit));
  buildHelp(runtime, menu);
}
