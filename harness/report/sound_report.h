#pragma once

#include <nlohmann/json.hpp>

// For the end-of-run report: each sound effect's name and how many times a player heard it in
// this process. The serving registry's entries, and in the flight the bird's clips, appear with 0
// until they first sound.
nlohmann::json soundReport();
