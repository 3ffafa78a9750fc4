#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

// The ball-throw game at the end of a run: the score of this visit, the stored best, the seconds
// left and the baskets of the whole run; null outside the ball-throw scene.
nlohmann::json throwReport(engine::Runtime& runtime);
