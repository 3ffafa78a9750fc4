#include "scenes/scene_catalog.h"

#include "scenes/scene_builders.h"
#include "shell/scene_names.h"

void registerScenes(engine::SceneList& scenes) {
  scenes.add(scene_names::kMainScene, buildMainScene);
  scenes.add(scene_names::kGameScene, buildGameScene);
}
