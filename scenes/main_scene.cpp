#include "platform/core/runtime.h"
#include "scenes/scene_builders.h"

// Stand-in until the menus exist: an empty main menu.
void buildMainScene(engine::Runtime& runtime) { runtime.createObject("Main Camera"); }
