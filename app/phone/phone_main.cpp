// The game as SDL's Android activity starts it: the activity loads the game's library and calls
// SDL_main (SDL_main.h renames main to it there) with the activity's arguments, usually none.
// Built on the desktop too, where it runs as the phone would as far as a desktop can: GLES 3,
// the framework bridge's platform, and the same options for test runs.

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_main.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#if defined(__ANDROID__)
#include <SDL2/SDL_system.h>
#endif

#include "app/application.h"
#include "app/options.h"
#include "app/recorded_options.h"
#include "platform/bridge/launch_command.h"

int main(int argc, char* argv[]) {
  // The back key is the game's (its menus close panels with it and confirm the exit), not the
  // system's, which would finish the activity under the game.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The loop goes on in the background, drawing nothing, so that it sees the pause at once
  // instead of together with the resume.
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
  engine::bridge::rememberLaunch(argc, argv);
  ScriptedRun parsed = parseOptionsWithScript(argc, argv);
  if (!parsed.options) {
    std::fprintf(stderr, "ringfall: %s\n", parsed.error.c_str());
    return 2;
  }
  Options options = std::move(*parsed.options);
  options.platform = engine::Platform::Android;
  options.gles = true;
#if defined(__ANDROID__)
  // The application's own folder in internal storage, which no other application reads and which
  // goes with the application when it is removed.
  if (!options.dataDir) {
    if (const char* internal = SDL_AndroidGetInternalStoragePath()) options.dataDir = internal;
  }
#endif
  const int status = Application(std::move(options), std::move(parsed.script)).run();
#if defined(__ANDROID__)
  // The activity keeps the game's library loaded when SDL_main returns, and the class-wide fields
  // with it: a later start in the same process would find them as this run left them.
  std::exit(status);
#endif
  return status;
}
