#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/app/null_renderer.h"

namespace engine {
class Runtime;
}

// What the last headless frame would have put on screen.
nlohmann::json drawnReport(const engine::NullRenderer::Counts& counts);

// The end-of-run report of a headless run: one JSON object.
nlohmann::json summarize(engine::Runtime& runtime, std::int64_t frames);
