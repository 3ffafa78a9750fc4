#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/text/text_layout.h"

// The characters of `text` that came out of shaping as glyph 0, the empty box a face draws for
// what it does not have, each once, in the order of the text. `layout` is `text` laid out.
std::vector<char32_t> undrawableCharacters(std::string_view text, const engine::text::TextLayout& layout);

// "U+E000".
std::string codePointName(char32_t c);
