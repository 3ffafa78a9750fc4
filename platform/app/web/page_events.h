#pragma once

namespace engine::web {

// What the page tells the game, turned into the events a phone's SDL would give it, so that the
// window's event handling stays the one place that reads them.

// The browser's back gesture: the phone's back key, pressed and let go.
void pushBackKey();

// The page was hidden (switched away from, locked, closed) or shown again: the phone's
// background and foreground.
void pushVisibility(bool visible);

}  // namespace engine::web
