#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/runtime.h"
#include "platform/core/scene_list.h"

using SceneRegistry = std::function<void(engine::SceneList&)>;

// Builds the scene named `scene` in a fresh headless runtime whose store holds only
// LanguageStats = `language`, runs the first frames (in which the fillings set the labels) and
// hands the runtime to `visit`. The scene's log lines stay out of the way, errors apart. False
// when the registry has no such scene.
bool probeScene(const SceneRegistry& registry, std::string_view scene, std::int32_t language,
                const std::function<void(engine::Runtime&)>& visit);
