#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace engine {

// A simple particle effect: particles leave the object's position in a cone around its up
// direction, fall with gravity, shrink and fade over their life. Particles live in world space,
// so they stay behind when the object moves. It follows the game's time scale (a paused game
// freezes it) unless it runs on real time and draws each particle as a soft disc facing the camera (or the given
// picture).
class ParticleSystem : public Component {
 public:
  struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
  };

  // Particles per second while playing, and how many leave at once when play() is called.
  float emissionRate = 0.0f;
  int burst = 12;
  // Seconds of emission after play(); a looping effect emits until stopped.
  float duration = 0.5f;
  bool looping = false;
  bool playOnAwake = false;
  glm::vec2 lifetime{0.4f, 0.8f};  // seconds, random between the two
  glm::vec2 speed{1.5f, 3.5f};     // world units per second
  float coneDegrees = 60.0f;       // half-angle around the object's up direction
  glm::vec3 gravity{0.0f, -6.0f, 0.0f};
  glm::vec2 startSize{0.08f, 0.16f};
  float endSizeScale = 0.2f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  int maxParticles = 256;
  int sortingOrder = 0;
  PicturePtr picture;  // null: a soft disc
  // Runs on real time instead of the game's: the effect plays on over a frozen game.
  bool unscaledTime = false;

  ParticleSystem();
  void awake() override;
  // Reserves capacity for maxParticles, so that no burst grows the list mid-game.
  void start() override;
  void update() override;

  // Starts emitting (with the burst); a playing effect starts over, keeping live particles.
  void play();
  // Ends emission; `clear` also removes the live particles at once.
  void stop(bool clear = false);
  bool isPlaying() const { return playing_; }
  // Emits particles now, playing or not.
  void emit(int count);
  // Moves the simulation on by `seconds` (what update does with the frame's time).
  void simulate(float seconds);
  const std::vector<Particle>& particles() const { return particles_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }

 private:
  float random01();
  float between(glm::vec2 range) { return range.x + (range.y - range.x) * random01(); }

  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0.0f;
  float emitCarry_ = 0.0f;
  std::uint32_t seed_;
};

}  // namespace engine
