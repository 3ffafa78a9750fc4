#pragma once

#include "scenes/helix_rings.h"

namespace engine {
class Runtime;
}
class GameManager;
class GameManager3;
class StageLocal;

// The level's own screens, wired to the level run and the in-game menu: at the top the progress
// bar between the current and the next level's badges with the score below it; the
// level-completed panel; the end-of-game screen with its two scores and its restart and
// main-menu buttons. Both panels start hidden.
// Its captions are labels of the language component.
void buildGameHud(engine::Runtime& runtime, GameManager3& run, GameManager& menu, StageLocal& local,
                  const helix_rings::Colors& colors);
