#pragma once

#include <cstdint>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets.h"

// The in-game menu of the tower game: pause, sound switch, help pages, restart and main-menu
// panels, the back key, the application's pause and resume, and the end-of-game screen.
class GameManager : public engine::Component {
 public:
  // The in-game menu of the loaded game scene; the one created last wins.
  static engine::Ref<GameManager> instace;

  // End-of-game screen.
  engine::ObjectRef gameoverPannel;
  float GameOverSocre = 0.0f;
  engine::Ref<engine::Label> GameOverScoreText;
  float GameOverBestScore = 0.0f;
  engine::Ref<engine::Label> GameOverBestScoreText;

  // Menu.
  engine::ObjectRef StopObj;
  engine::ObjectRef SoundOnObj;
  engine::ObjectRef SoundOffObj;
  std::int32_t SoundCheck = 0;
  engine::ObjectRef HelpObj;
  engine::ObjectRef HelpImg1;
  engine::ObjectRef HelpImg2;
  engine::ObjectRef HelpImg3;
  engine::ObjectRef MainMenuObj;
  engine::ObjectRef MainRestartObj;
  engine::ObjectRef SoundManager;
  bool isPaused = false;
  engine::Ref<engine::AudioSource> basicSound;

  GameManager();
  void awake() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;

  // Shows the end-of-game screen, freezes the game and stores the run's score and best score.
  void EndGame();

  void ScreenOptimization();
  void StopPannel();
  void SopPannelExit();
  void SoundOnButton();
  void SoundOffButton();
  void HelpButton();
  void HelpButtonExit();
  void RightHelpBtn();
  void LeftHelpBtn();
  void MainRestartBtn();
  void MainRestartBtnExit();
  void MainMenuBtn();
  void MainMenuBtnExit();
  void GameReStart();
  void ReStartButton();
  void MainScnen();
  // The back key's chain of panels; runs every frame.
  void StageBackBtn();
};
