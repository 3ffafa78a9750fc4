/*
 * Both calls hand their text to SDL and turn a failure into a logged warning with SDL's reason;
 * the caller gets no result to check.
 */
#include "platform/app/sdl/sdl_outside_apps.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/core/log.h"

namespace engine::sdl {

void SdlOutsideApps::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log::warning("could not open " + url + ": " + SDL_GetError());
}

void SdlOutsideApps::setClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0)
    log::warning(std::string("could not set the clipboard: ") + SDL_GetError());
}

}  // namespace engine::sdl
