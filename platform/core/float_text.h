#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A float written and read as std::to_chars and std::from_chars do it: the C locale's '.', no
// leading space or '+', the whole text or nothing; written in the fewest digits that read back
// to the same float. Where the standard library lacks the floating-point forms (clang 14's, as
// the browser build has), C's own functions stand in with the same rules.
std::optional<float> parseFloat(std::string_view text);
std::string formatFloat(float value);

}  // namespace engine
