/*
 * Pairs each scene name with its builder; reordering the add calls changes the build indices.
 */
#include "scenes/scene_catalog.h"

#include "game/scene_names.h"
#include "scenes/scene_builders.h"

void registerScenes(engine::SceneList& scenes) {
  scenes.add(scene_names::kMainScene, buildMainScene);
  scenes.add(scene_names::kGameScene, buildGameScene);
  scenes.add(scene_names::kThrowScene, buildThrowScene);
  scenes.add(scene_names::kFlappyScene, buildFlappyScene);
}
