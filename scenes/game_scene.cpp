#include "platform/core/runtime.h"
#include "scenes/scene_builders.h"
#include "scenes/sound_registry.h"

// Stand-in until the tower exists: the sound registry alone.
void buildGameScene(engine::Runtime& runtime) {
  runtime.createObject("Main Camera");
  addSoundRegistry(runtime);
}
