#pragma once

namespace engine::web {

// A page's Web Audio context (behind OpenAL) stays suspended until the player touches the page,
// as browsers require. It may start only in an event that counts as the player's gesture, and on
// a phone a touch's start does not count: its end, a click or a key does. The context is resumed
// in each of those until it runs.
void unlockAudioOnGesture();

// "none", "suspended", "running" or "closed".
const char* audioState();

}  // namespace engine::web
