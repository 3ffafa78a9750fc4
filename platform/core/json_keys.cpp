/*
 * Detects repeated keys by watching the parser's events, with a stack holding one key set per open
 * object, so {"a":{"a":1}} passes and {"a":1,"a":2} does not.
 */
#include "platform/core/json_keys.h"

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

bool hasRepeatedKey(std::string_view text) {
  using Event = nlohmann::json::parse_event_t;
  // The keys met so far in each object still open.
  std::vector<std::set<std::string>> open;
  bool repeated = false;
  const nlohmann::json::parser_callback_t watch = [&](int, Event event, nlohmann::json& parsed) {
    if (event == Event::object_start) {
      open.emplace_back();
    } else if (event == Event::object_end && !open.empty()) {
      open.pop_back();
    } else if (event == Event::key && !open.empty() && parsed.is_string()) {
      // The insert reports false for a key already in the innermost object's set.
      repeated = repeated || !open.back().insert(parsed.get<std::string>()).second;
    }
    // Keeping every value means the result is discarded only when the text fails to parse.
    return true;
  };
  const nlohmann::json whole = nlohmann::json::parse(text.begin(), text.end(), watch, /*allow_exceptions=*/false);
  return repeated && !whole.is_discarded();
}

}  // namespace engine::json
