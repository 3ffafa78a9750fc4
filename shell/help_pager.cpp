/*
 * Turns the help by finding the first shown page and leaving only its neighbour shown, wrapping
 * round at both ends.
 */
#include "shell/help_pager.h"

#include <array>

#include "shell/panels.h"

namespace help_pager {
namespace {

void turn(const std::array<const engine::ObjectRef*, 3>& pages, int step) {
  for (int i = 0; i < 3; ++i) {
    if (!panels::isShown(*pages[i])) continue;
    // The added 3 keeps the sum from going negative: back from page 0 gives (0 - 1 + 3) % 3 = 2.
    const int target = (i + step + 3) % 3;
    for (int j = 0; j < 3; ++j) panels::setShown(*pages[j], j == target);
    // Going on would meet the page just shown and turn again.
    return;
  }
}

}  // namespace

void next(const engine::ObjectRef& page1, const engine::ObjectRef& page2, const engine::ObjectRef& page3) {
  turn({&page1, &page2, &page3}, 1);
}

void previous(const engine::ObjectRef& page1, const engine::ObjectRef& page2, const engine::ObjectRef& page3) {
  turn({&page1, &page2, &page3}, -1);
}

}  // namespace help_pager
