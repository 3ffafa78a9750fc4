#pragma once

#include "platform/app/outside_apps.h"

namespace engine::sdl {

// The desktop's browser and clipboard through SDL (both need the window's video subsystem).
class SdlOutsideApps final : public OutsideApps {
 public:
  void openUrl(const std::string& url) override;
  void setClipboardText(const std::string& text) override;
};

}  // namespace engine::sdl
