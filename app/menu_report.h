#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

// For the end-of-run report: each banner slot's state ({"shown", "loads", "views"} under "top"
// and "middle") and the names of the menu panels on screen, in the menus' field order.
nlohmann::json bannerReport(engine::Runtime& runtime);
nlohmann::json shownPanels(engine::Runtime& runtime);
