#pragma once

namespace engine {
class Runtime;
}
class GameManager;
class StageLocal;
class TableLabels;

// The in-game menu around the level: the pause button, the pause panel with its sound switch,
// the restart and main-menu confirmations, the help pages and the scene's music, all wired to
// the game scene's menu component. The end-of-game screen is the level's own, and the object
// the sound switch turns on and off is the scene's to choose.
// Its captions are the language component's labels, or rows of "localgameplay" in `texts`.
void buildInGameMenu(engine::Runtime& runtime, GameManager& menu, StageLocal& local, TableLabels& texts);
