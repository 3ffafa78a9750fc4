#pragma once

// Both menus fix the screen the same way: portrait 1080 by 1920, full screen, never sleeping.
namespace screen_setup {

void apply();

}  // namespace screen_setup
