/*
 * Registers page-wide listeners that resume a suspended OpenAL context on a gesture, and reports
 * the context's state as a word. The listeners look the context up at each event, so they may be
 * registered before there is one.
 */
#include "platform/app/web/audio_unlock.h"

#include <emscripten.h>

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, listen_for_gestures, (), {
  const resume = () => {
    const context = typeof AL !== "undefined" && AL.currentCtx ? AL.currentCtx.audioCtx : null;
    if (context && context.state === "suspended") context.resume();
  };
  for (const type of ["touchend", "pointerup", "click", "keydown"]) document.addEventListener(type, resume, true);
});

// A state other than these three gives 0, so it reads as "none", like a missing context.
EM_JS(int, audio_state, (), {
  if (typeof AL === "undefined" || !AL.currentCtx || !AL.currentCtx.audioCtx) return 0;
  return { suspended: 1, running: 2, closed: 3 }[AL.currentCtx.audioCtx.state] || 0;
});
// clang-format on

}  // namespace

void unlockAudioOnGesture() { listen_for_gestures(); }

const char* audioState() {
  static const char* const kNames[] = {"none", "suspended", "running", "closed"};
  const int state = audio_state();
  return kNames[state >= 0 && state <= 3 ? state : 0];
}

}  // namespace engine::web
