#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

// For the end-of-run report: each banner slot's state ({"shown", "loads", "views"} under "top"
// and "middle") and the names of the panels on screen (the menus', then the flight's), in the
// order of the fields that hold them.
nlohmann::json bannerReport(engine::Runtime& runtime);
nlohmann::json shownPanels(engine::Runtime& runtime);

// The column key of the language in force, or null.
nlohmann::json languageReport();
// Every label of the loaded scene, object name to the text it shows.
nlohmann::json labelReport(engine::Runtime& runtime);
// The names of the buttons that cannot be pressed.
nlohmann::json disabledButtons(engine::Runtime& runtime);
