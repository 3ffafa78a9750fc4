#pragma once

#include <string>

#include "platform/app/outside_apps.h"

namespace engine::web {

// The page's ways out: addresses open in a new tab; text goes to the browser's share sheet where
// it has one (the Web Share API), else to the clipboard.
class WebOutsideApps : public OutsideApps {
 public:
  void openUrl(const std::string& url) override;
  void setClipboardText(const std::string& text) override;
  bool share(const std::string& subject, const std::string& text) override;
};

}  // namespace engine::web
