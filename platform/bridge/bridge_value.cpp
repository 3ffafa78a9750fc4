/*
 * Names the kind a Value currently holds by visiting it with one overload per alternative.
 */
#include "platform/bridge/bridge_value.h"

namespace engine::bridge {

std::string_view kindName(const Value& value) {
  struct Names {
    std::string_view operator()(Null) const { return "null"; }
    std::string_view operator()(bool) const { return "bool"; }
    std::string_view operator()(std::int32_t) const { return "int"; }
    std::string_view operator()(std::int64_t) const { return "long"; }
    std::string_view operator()(const std::string&) const { return "String"; }
    // The null reference also reads as "object"; "null" is kept for the Null alternative.
    std::string_view operator()(FrameworkRef) const { return "object"; }
  };
  return std::visit(Names{}, value);
}

}  // namespace engine::bridge
