#include "platform/bridge/framework_objects.h"

namespace engine::bridge {

std::string_view FrameworkObject::shortName() const {
  const std::string_view name = className;
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

bool FrameworkObject::isA(std::string_view name) const {
  if (className == name) return true;
  // An activity is a context; every object is an Object.
  return (className == classes::kActivity && name == classes::kContext) || name == "java.lang.Object";
}

}  // namespace engine::bridge
