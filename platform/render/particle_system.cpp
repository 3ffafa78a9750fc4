/*
 * Simulates particles on the CPU. play() restarts the emission clock and sends out the burst; each
 * update then ages and moves the live particles, removes the expired ones and, while playing,
 * emits new ones at the set rate. Particles already out live on after emission ends, unless stop()
 * is told to clear them.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/runtime.h"

namespace engine {
namespace {
std::uint32_t nextSeed = 0x9e3779b9u;
}

// Each effect draws from its own generator so that particles never disturb the game's random
// sequence (a seeded run stays repeatable with or without effects).
ParticleSystem::ParticleSystem() : seed_(nextSeed) { nextSeed = nextSeed * 1664525u + 1013904223u; }

void ParticleSystem::awake() {
  if (playOnAwake) play();
}

void ParticleSystem::start() { particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0))); }

void ParticleSystem::update() { simulate(unscaledTime ? time().unscaledDeltaTime() : time().deltaTime()); }

void ParticleSystem::play() {
  playing_ = true;
  playTime_ = 0.0f;
  emitCarry_ = 0.0f;
  emit(burst);
}

void ParticleSystem::stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

float ParticleSystem::random01() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The low 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(seed_ & 0xffffffu) / static_cast<float>(0x1000000);
}

void ParticleSystem::emit(int count) {
  const Object& o = object();
  const glm::vec3 origin = o.position();
  const glm::vec3 up = glm::normalize(o.up());
  // Two directions across the cone's axis.
  const glm::vec3 helper = std::abs(up.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  // Crossing up with a nearly parallel vector gives almost zero, which cannot be normalized; hence
  // the helper switches to X once up.y reaches 0.9 either way.
  const glm::vec3 side = glm::normalize(glm::cross(up, helper));
  const glm::vec3 other = glm::cross(up, side);
  const float cone = glm::radians(std::clamp(coneDegrees, 0.0f, 180.0f));
  // At maxParticles the rest of the request is dropped, not postponed.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // Uniform over the spherical cap of the cone.
    const float cosTheta = 1.0f - random01() * (1.0f - std::cos(cone));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random01() * 6.2831853f;
    const glm::vec3 dir = up * cosTheta + (side * std::cos(phi) + other * std::sin(phi)) * sinTheta;
    Particle p;
    p.position = origin;
    p.velocity = dir * between(speed);
    p.lifetime = std::max(0.01f, between(lifetime));
    p.size = between(startSize);
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float seconds) {
  if (seconds <= 0.0f) return;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  // Expired particles go before emission, which frees their places under maxParticles for this
  // step's new ones.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  playTime_ += seconds;
  if (!looping && playTime_ >= duration) {
    playing_ = false;
    return;
  }
  // The fraction carries over between steps: 30 a second at 1/60 s adds 0.5, so one particle
  // leaves every second step instead of none.
  emitCarry_ += emissionRate * seconds;
  const int whole = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(whole);
  emit(whole);
}

}  // namespace engine
