#pragma once

#include <vector>

#include "platform/core/runtime.h"
#include "platform/ui/widgets.h"

// The captions of buttons that stand side by side: buttons of one parent whose boxes share
// their height and vertical centre, in creation order, each with the first label among its
// children. Buttons with the very same box take turns (a switch shown in one state or the
// other) and count once. Rows of a single button are left out.
std::vector<std::vector<const engine::Label*>> buttonRows(const engine::Runtime& runtime);
