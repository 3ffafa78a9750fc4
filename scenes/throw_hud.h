#pragma once

#include <cstdint>
#include <functional>

class GameController;
class ThrowCues;
class TableLabels;
namespace engine {
class Runtime;
}

// The ball-throw screen: score, clock and best along the top, the pause button in the corner,
// the hint at the bottom, and the pause and game-over panels (hidden). Its words are rows of the
// game scene's text table.
void buildThrowHud(engine::Runtime& runtime, GameController& game, ThrowCues& cues, TableLabels& texts,
                   std::int32_t storedBest, std::function<void()> toMainMenu);
