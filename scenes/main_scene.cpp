#include "localization/main_local.h"
#include "localization/service_screen_texts.h"
#include "localization/table_labels.h"
#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"
#include "scenes/main_menu_ui.h"
#include "scenes/music_object.h"
#include "scenes/scene_builders.h"
#include "scenes/service_texts.h"
#include "services/admob_top.h"
#include "services/ads_middle.h"
#include "services/android_share.h"
#include "services/google_login.h"
#include "services/google_manager.h"
#include "shell/main_manager.h"

// The main menu, where the application starts. The banner slots live here; the first ones made
// survive every later load. The game services are set up and signed in to on every load.
void buildMainScene(engine::Runtime& runtime) {
  runtime.createObject("Main Camera");
  runtime.createObject("AdmobTop").addComponent<AdmobTop>();
  runtime.createObject("AdsMiddle").addComponent<AdsMiddle>();
  engine::Object& music = addSceneMusic(runtime, "Music");
  auto& menu = runtime.createObject("MainManager").addComponent<MainManager>();
  menu.basicSound = music.getComponent<engine::AudioSource>();
  auto& local = runtime.createObject("MainLocal").addComponent<MainLocal>();
  auto& texts = runtime.createObject("MenuTexts").addComponent<TableLabels>();
  runtime.createObject("GoogleLogin").addComponent<GoogleLogin>();
  auto& games = runtime.createObject("GoogleManager").addComponent<GoogleManager>();
  giveServiceScreenRows(runtime.createObject("GameServiceTexts").addComponent<ServiceScreenTexts>());
  auto& share = runtime.createObject("AndroidShare").addComponent<AndroidShare>();
  buildMainMenuUi(runtime, menu, local, texts, games, share);
}
