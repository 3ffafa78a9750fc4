/*
 * Compares the game with what the previous frame saw and turns the differences into sounds, a
 * particle burst and label changes. seenScore_ reveals a new basket, and timeUp_ keeps the final
 * cue from repeating while the panel stays up.
 */
#include "modes/throw/throw_cues.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/runtime.h"

void ThrowCues::start() {
  // Points already there at the start must not sound as a basket.
  if (const GameController* g = game.get()) seenScore_ = g->score;
}

void ThrowCues::cue(std::string_view sound) const {
  if (play) play(sound);
}

void ThrowCues::update() {
  GameController* g = game.get();
  if (!g) return;
  const bool running = engine::time().timeScale() > 0.0f;
  if (engine::input().pointerReleased() && running) {
    if (engine::Object* h = hint.get()) h->setActive(false);
    const Player* p = thrower.get();
    // At the default threshold, distances of 24 and 32 make a length of 40 and just sound.
    if (p && std::hypot(p->movePowerDistanceX, p->movePowerDistanceY) >= swipeSound) cue("throw");
  }
  if (g->score > seenScore_) {
    cue("basket");
    if (engine::ParticleSystem* burst = basketBurst.get()) burst->play();
  }
  seenScore_ = g->score;
  const engine::Object* over = g->GameOverPannel.get();
  if (over && over->activeSelf() && !timeUp_) {
    timeUp_ = true;
    cue("time up");
  }
  if (engine::Label* best = bestText.get()) best->setText(std::to_string(std::max(storedBest, g->score)));
  if (engine::Label* clock = g->TimerText.get()) clock->color = g->Timer < warningSeconds ? warningColor : timerColor;
}
