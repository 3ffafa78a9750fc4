#pragma once

#include "platform/app/app_services.h"
#include "platform/core/runtime.h"

// A phone's back key (or a page's back gesture) arrives as Escape; it acts on the frame it is
// released, only where there is one.
inline bool backKeyReleased() { return engine::app().hasBackKey() && engine::input().keyUp(engine::Key::Escape); }
