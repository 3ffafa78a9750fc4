#pragma once

#include <string_view>

namespace engine::json {

// Whether the JSON text names one key twice in an object. A parser keeps only one of the two
// values, so such a file holds more than it can be read as: the stores take it as damaged. False
// for text that is not JSON at all.
bool hasRepeatedKey(std::string_view text);

}  // namespace engine::json
