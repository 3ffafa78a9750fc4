#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/text/utf8.h"

namespace engine::text {

// Thai letters, marks and digits (U+0E00 to U+0E7F).
bool isThai(char32_t c);

// Thai runs its words together without spaces, so lines may only break where a dictionary finds
// a word boundary. The indices into `chars` of every character that begins a Thai word in the
// middle of a run of Thai characters, in order, as libthai finds them. The edges of a run are
// not included: breaks there follow the rules of the text around it.
std::vector<std::size_t> thaiWordStarts(const std::vector<CodePoint>& chars);

}  // namespace engine::text
