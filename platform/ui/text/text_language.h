#pragma once

#include <string>
#include <string_view>

namespace engine {

// The display language's key ("en", "ja", "zh-rtw", ...), used for labels that name none: it
// picks the Chinese, Japanese or Korean face and tunes shaping. Empty: guessed from each text.
void setTextLanguage(std::string_view key);
const std::string& textLanguage();

}  // namespace engine
