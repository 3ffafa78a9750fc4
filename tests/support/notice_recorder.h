#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace testing_support {

// Writes down every contact and trigger notice its object gets, by the other object's name.
class NoticeRecorder : public engine::Component {
 public:
  std::vector<std::string> contacts;
  std::vector<std::string> triggers;
  void onCollisionEnter(engine::Object& other) override { contacts.push_back(other.name()); }
  void onTriggerEnter(engine::Object& other) override { triggers.push_back(other.name()); }
};

}  // namespace testing_support
