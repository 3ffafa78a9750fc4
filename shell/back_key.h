#pragma once

#include "platform/app/app_services.h"
#include "platform/core/runtime.h"

// The Android back key arrives as Escape; it acts on the frame it is released, on Android only.
inline bool backKeyReleased() { return engine::app().isAndroid() && engine::input().keyUp(engine::Key::Escape); }
