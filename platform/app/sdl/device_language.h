#pragma once

#include "platform/app/system_language.h"

namespace engine::sdl {

// The device's language: the first of the user's preferred locales as SDL reports them (it
// needs no SDL_Init). On Linux SDL reads only LANG and LANGUAGE, so LC_ALL and then LC_MESSAGES
// come first, as they outrank LANG for messages. Unknown when nothing tells.
SystemLanguage deviceLanguage();

}  // namespace engine::sdl
