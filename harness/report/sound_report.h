#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

// For the end-of-run report: each sound effect's name and how many times a player heard it in
// the run. The serving registry's entries, and in the flight the bird's clips, appear with 0
// until they first sound.
nlohmann::json soundReport(engine::Runtime& runtime);
