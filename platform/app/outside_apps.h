#pragma once

#include <string>

namespace engine {

// What hands things over to the desktop's other applications: web addresses to the browser,
// text to the clipboard or a share sheet. A window run has one (SDL's); headless runs have none and only record.
class OutsideApps {
 public:
  virtual ~OutsideApps() = default;
  virtual void openUrl(const std::string& url) = 0;
  virtual void setClipboardText(const std::string& text) = 0;
  // Offers the text to the system's share sheet; false where there is none.
  virtual bool share(const std::string& /*subject*/, const std::string& /*text*/) { return false; }
};

}  // namespace engine
