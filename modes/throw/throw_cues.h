#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "modes/throw/game_controller.h"
#include "modes/throw/player.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"
#include "platform/ui/widgets.h"

// What the player sees and hears of the game beyond its rules, read from the game as it goes:
// the whoosh of a throw, the swish and the hoop's burst on each basket, the buzzer when time is
// up, the hint that goes away with the first throw, the best label that follows a new best, and
// the clock turning red in its last seconds. It changes nothing the game keeps.
class ThrowCues : public engine::Component {
 public:
  engine::Ref<GameController> game;
  engine::Ref<Player> thrower;
  engine::ObjectRef hint;
  engine::Ref<engine::Label> bestText;
  engine::Ref<engine::ParticleSystem> basketBurst;
  // The best score stored when the scene was made.
  std::int32_t storedBest = 0;
  // A release closer than this to its press only drops the ball, without a whoosh (pixels).
  float swipeSound = 40.0f;
  float warningSeconds = 10.0f;
  glm::vec4 timerColor{1.0f};
  glm::vec4 warningColor{1.0f, 0.3f, 0.25f, 1.0f};
  // Plays a sound by name: "throw", "basket", "time up".
  std::function<void(std::string_view)> play;

  void start() override;
  // Runs after the thrower's update, so a release of this frame has its distances.
  void update() override;

 private:
  void cue(std::string_view sound) const;

  std::int32_t seenScore_ = 0;
  bool timeUp_ = false;
};
