/*
 * Asks the locale variables first where they apply, then SDL, and takes the first answer.
 */
#include "platform/app/sdl/device_language.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace engine::sdl {

SystemLanguage deviceLanguage() {
#if defined(__linux__) && !defined(__ANDROID__)
  for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset; any other value ends the search, whatever language it
    // yields.
    if (value && *value) return languageFromLocale(value);
  }
#endif
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return SystemLanguage::Unknown;
  const SDL_Locale& first = locales[0];
  const SystemLanguage language =
      first.language ? languageFromCodes(first.language, first.country ? first.country : "") : SystemLanguage::Unknown;
  // The strings in first belong to this list, so the language is worked out before freeing it.
  SDL_free(locales);
  return language;
}

}  // namespace engine::sdl
