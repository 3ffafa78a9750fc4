/*
 * Builds SDL events by hand and puts them on SDL's queue, a back press as a key down followed by a
 * key up.
 */
#include "platform/app/web/page_events.h"

#include <SDL2/SDL.h>

namespace engine::web {
namespace {

void pushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  // Derived from the keycode, so that code reading either field sees the same key.
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&event);
}

}  // namespace

void pushBackKey() {
  pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
  pushKey(SDL_KEYUP, SDLK_AC_BACK);
}

void pushVisibility(bool visible) {
  SDL_Event event{};
  event.type = visible ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&event);
}

}  // namespace engine::web
