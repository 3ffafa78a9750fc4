#pragma once

namespace engine {
class Runtime;
}
class MainManager;

// The main menu's screen: title, scores, the play button, the bottom row (sound, help, games,
// exit) and the help, sign-in and exit panels, all wired to the menu component.
void buildMainMenuUi(engine::Runtime& runtime, MainManager& menu);
