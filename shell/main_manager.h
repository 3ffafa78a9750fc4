#pragma once

#include <cstdint>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets.h"

// The main menu: screen set-up, best and last score, sound switch, help pages, the sign-in
// panel, the exit confirmation with the middle banner, the back key, and the ways into the games.
class MainManager : public engine::Component {
 public:
  engine::Ref<engine::Label> bestScoreText;
  engine::Ref<engine::Label> ScoreText;
  std::int32_t SoundCheck = 0;
  engine::ObjectRef EscapeExitPannel;
  engine::ObjectRef SoundOnObj;
  engine::ObjectRef SoundOffObj;
  engine::Ref<engine::AudioSource> basicSound;
  engine::ObjectRef helpObj;
  engine::ObjectRef HelpImg1;
  engine::ObjectRef HelpImg2;
  engine::ObjectRef HelpImg3;
  engine::ObjectRef GoogleObj;
  // The language panel and its confirmation, which the back key closes before anything else.
  engine::ObjectRef languageConfirmObj;
  engine::ObjectRef languageObj;
  // The panel of the side games.
  engine::ObjectRef gamesObj;

  void awake() override;
  void start() override;
  void update() override;

  void ScreenOptimization();
  void GameStart();
  void SoundOnButton();
  void SoundOffButton();
  void MainHelpButton();
  void MainHelpButtonExit();
  void RightHelpBtn();
  void LeftHelpBtn();
  void ExitButton();
  void EscapebuttonYes();
  void EscapebuttonNo();
  void GooglePannelOpen();
  void GooglePannelExit();

  void FacebookWebSite();
  void Privacybutton();
  void Servicebutton();
  void MoreGames();

  // The games panel: open, close, and the way into each side game.
  void GamesPannelOpen();
  void GamesPannelExit();
  void FlappyGameStart();
  void ThrowGameStart();
};
