/*
 * Applies one fixed set of screen settings through the application services.
 */
#include "shell/screen_setup.h"

#include "platform/app/app_services.h"

namespace screen_setup {

void apply() {
  auto& app = engine::app();
  app.setSleepTimeout(engine::ScreenSettings::kNeverSleep);
  app.setResolution(1080, 1920, true);
}

}  // namespace screen_setup
