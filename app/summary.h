#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

// The end-of-run report of a headless run: one JSON object.
nlohmann::json summarize(engine::Runtime& runtime, std::int64_t frames);
