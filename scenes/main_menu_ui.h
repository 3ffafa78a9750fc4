#pragma once

namespace engine {
class Runtime;
}
class MainManager;
class MainLocal;
class TableLabels;

// The main menu's screen: title, scores, the play button, the games button under it, the bottom
// row (sound, help, language, settings, exit) and the help, settings, language, confirmation,
// exit and games panels, wired to the menu component and to its language component, which fills
// the labels it holds. The other texts go to `texts` with their rows of "expp".
void buildMainMenuUi(engine::Runtime& runtime, MainManager& menu, MainLocal& local, TableLabels& texts);
