#include "localization/main_local.h"
#include "localization/table_labels.h"
#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"
#include "scenes/main_menu_ui.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_music.h"
#include "services/admob_top.h"
#include "services/ads_middle.h"
#include "shell/main_manager.h"

// The main menu, where the application starts. The banner slots live here; the first ones made
// survive every later load.
void buildMainScene(engine::Runtime& runtime) {
  runtime.createObject("Main Camera");
  runtime.createObject("AdmobTop").addComponent<AdmobTop>();
  runtime.createObject("AdsMiddle").addComponent<AdsMiddle>();
  engine::Object& music = addSceneMusic(runtime, "Music");
  auto& menu = runtime.createObject("MainManager").addComponent<MainManager>();
  menu.basicSound = music.getComponent<engine::AudioSource>();
  auto& local = runtime.createObject("MainLocal").addComponent<MainLocal>();
  auto& texts = runtime.createObject("MenuTexts").addComponent<TableLabels>();
  buildMainMenuUi(runtime, menu, local, texts);
}
