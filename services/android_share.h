#pragma once

#include <string>

#include "platform/core/component.h"

// The share button: the phone's share sheet with the link to the maker's store page. On a
// desktop, which has no share sheet, the link goes to the clipboard.
class AndroidShare : public engine::Component {
 public:
  static constexpr const char* subject = "";
  static const std::string body;

  void Share();
};
