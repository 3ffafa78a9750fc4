/*
 * Draws the whole picture set on the first call and returns that same set from then on. The local
 * static is initialised once even if several threads ask together, and later calls cost no
 * drawing.
 */
#include "scenes/art/flappy_art.h"

namespace flappy_art {

const Art& art() {
  static const Art made = [] {
    Art a;
    a.bird = drawBird();
    a.pipes = {drawPipe({{0.42f, 0.75f, 0.20f, 1.0f},
                         {0.72f, 0.93f, 0.42f, 1.0f},
                         {0.22f, 0.48f, 0.10f, 1.0f},
                         {0.13f, 0.27f, 0.06f, 1.0f}}),
               drawPipe({{0.86f, 0.36f, 0.20f, 1.0f},
                         {1.0f, 0.66f, 0.46f, 1.0f},
                         {0.58f, 0.18f, 0.10f, 1.0f},
                         {0.32f, 0.09f, 0.05f, 1.0f}})};
    a.floorTile = drawFloorTile();
    a.skies = drawSkies();
    a.digits = drawDigits();
    a.tapHint = drawTapHint();
    a.restartButton = drawRestartButton();
    return a;
  }();
  return made;
}

}  // namespace flappy_art
