#pragma once

namespace engine {
class Runtime;
}
class MainManager;
class MainLocal;
class TableLabels;
class GoogleManager;
class AndroidShare;

// The main menu's screen: title, scores, the play button, the share and link buttons, the bottom
// row (sound, help, language, settings, exit) and the help, settings (sign-in), language,
// confirmation and exit panels, wired to the menu component, the game-services and share
// components, and to the language component, which fills the labels it holds. The other texts go
// to `texts` with their rows of "expp".
void buildMainMenuUi(engine::Runtime& runtime, MainManager& menu, MainLocal& local, TableLabels& texts,
                     GoogleManager& games, AndroidShare& share);
