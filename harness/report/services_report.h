#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

// For the end-of-run report, what the game services and the outside applications were left
// with: "signed_in", "log_text" (the sign-in panel's status label, null without one),
// "achievements" (identifier to unlocked), "overlay" (the client's screen shown, or null),
// "opened_urls" (every address handed to the browser, in order) and "clipboard" (null when
// nothing was put there).
nlohmann::json servicesReport(engine::Runtime& runtime);
