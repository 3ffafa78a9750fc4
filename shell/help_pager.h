#pragma once

#include "platform/core/ref.h"

// The three help pages of either menu, one shown at a time. The first shown page, in page
// order, decides; with none shown nothing changes.
namespace help_pager {

void next(const engine::ObjectRef& page1, const engine::ObjectRef& page2, const engine::ObjectRef& page3);
void previous(const engine::ObjectRef& page1, const engine::ObjectRef& page2, const engine::ObjectRef& page3);

}  // namespace help_pager
