/*
 * Enters the ring into the runtime's arrivals at start and, when told the ball has passed, scores
 * it and removes its object.
 */
#include "helix/ring.h"

#include "helix/audio_manager.h"
#include "helix/game_manager3.h"
#include "helix/ring_arrivals.h"
#include "platform/core/runtime.h"

void Ring::start() {
  engine::Runtime& runtime = engine::runtime();
  player = runtime.findWithTag("Player");
  RingArrivals::of(runtime).add(engine::Ref<Ring>(*this));
}

void Ring::pass() {
  // A second call changes nothing, so a ring cannot score twice.
  if (passed_) return;
  passed_ = true;
  engine::Runtime& runtime = engine::runtime();
  if (auto* sounds = runtime.findFirst<AudioManager>()) sounds->Play("whoosh");
  if (auto* run = GameManager3::instance.get()) {
    ++run->numberOfPassedRings;
    ++run->score;
  }
  runtime.remove(object());
}
