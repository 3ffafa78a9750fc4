#include <algorithm>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "game/pref_keys.h"
#include "helix/camera_follow.h"
#include "helix/game_manager3.h"
#include "helix/helix_manager.h"
#include "helix/level_numbers.h"
#include "helix/players.h"
#include "helix/rotator.h"
#include "helix/run_cues.h"
#include "localization/stage_local.h"
#include "localization/table_labels.h"
#include "platform/core/runtime.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/camera.h"
#include "platform/render/camera_shake.h"
#include "platform/render/child_bounds.h"
#include "platform/render/contact_effects.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "scenes/game_hud.h"
#include "scenes/helix_rings.h"
#include "scenes/in_game_menu_ui.h"
#include "scenes/scene_builders.h"
#include "scenes/sound_registry.h"
#include "scenes/stage_texts.h"
#include "shell/game_manager.h"

namespace {

constexpr float kBallRadius = 0.25f;
// Above the top ring, halfway across the slabs, on the side that faces the camera.
constexpr glm::vec3 kBallStart{0.0f, 2.5f, -1.35f};
constexpr float kRingDistance = 5.0f;
constexpr float kPoleRadius = 0.45f;

engine::Object& addBall(engine::Runtime& runtime) {
  engine::Object& ball = runtime.createObject("Ball");
  ball.setTag("Player");
  ball.setPosition(kBallStart);
  auto& body = ball.addComponent<engine::Rigidbody>();
  // The player steers the tower, never the ball: it only moves up and down.
  body.freezePosition = {true, false, true};
  body.freezeRotation = {true, true, true};
  body.continuousCollision = true;
  auto& sphere = ball.addComponent<engine::SphereCollider>();
  sphere.radius = kBallRadius;
  sphere.friction = 0.0f;
  auto& look = ball.addComponent<engine::MeshRenderer>();
  look.mesh = engine::makeSphere(kBallRadius);
  look.material().name = "Ball";
  look.material().color = {1.0f, 0.98f, 0.95f, 1.0f};
  look.material().shininess = 96.0f;
  auto& trail = ball.addComponent<engine::TrailRenderer>();
  trail.startWidth = kBallRadius * 1.6f;
  // Each landing leaves a splat on the segment, squashes the ball for a moment and throws a few
  // droplets; looks only.
  auto& puff = ball.addComponent<engine::ParticleSystem>();
  puff.burst = 10;
  puff.duration = 0.0f;
  puff.speed = {1.0f, 2.4f};
  puff.coneDegrees = 75.0f;
  puff.lifetime = {0.25f, 0.45f};
  puff.startSize = {0.06f, 0.12f};
  puff.startColor = {1.0f, 1.0f, 1.0f, 0.9f};
  auto& effects = ball.addComponent<engine::ContactEffects>();
  effects.footOffset = kBallRadius;
  effects.splatSize = kBallRadius * 2.4f;
  effects.burst = puff;
  ball.addComponent<Players>().playerRB = body;
  return ball;
}

void addTower(engine::Runtime& runtime, std::int32_t level, const helix_rings::Colors& colors) {
  engine::Object& tower = runtime.createObject("Helix");
  // One kinematic body carries every segment of every ring: turning the tower moves one object.
  tower.addComponent<engine::Rigidbody>().isKinematic = true;
  // The renderer looks at each ring's place and draws only the few in view; the pole, stretched
  // along its length, stays within its own bound.
  tower.addComponent<engine::ChildBounds>().radius = helix_rings::kReach;
  auto& builder = tower.addComponent<HelixManager>();
  builder.helixRings = helix_rings::towerTemplates(colors);
  builder.ySpawn = 0.0f;
  builder.ringDistance = kRingDistance;
  tower.addComponent<Rotator>();

  const float rings = static_cast<float>(std::max(level_numbers::ringsBeforeLast(level), 0) + 1);
  const float height = rings * kRingDistance + 2.0f;
  engine::Object& pole = runtime.createObject("Pole", &tower);
  pole.setLocalPosition({0.0f, 2.0f - height * 0.5f, 0.0f});
  pole.setLocalScale({1.0f, height, 1.0f});
  auto& look = pole.addComponent<engine::MeshRenderer>();
  static const engine::MeshPtr poleMesh = engine::makeCylinder(kPoleRadius, 1.0f);
  look.mesh = poleMesh;
  look.material().name = "Pole";
  // A pale tint of the level's colour, so the white ball stands out against the pole.
  look.material().color = glm::mix(colors.safe, glm::vec4(1.0f), 0.7f);
}

// The outcomes' looks on the ball: shards of the ball that fly on over the frozen lost run, and
// pale gold confetti over the last ring for a completed level.
void addRunCues(engine::Object& ball, engine::CameraShake& shake, const helix_rings::Colors& colors) {
  auto& shards = ball.addComponent<engine::ParticleSystem>();
  // Fast enough to fly out past the end-of-game card, which opens over the ball on the same frame.
  shards.burst = 64;
  shards.duration = 0.0f;
  shards.unscaledTime = true;
  shards.coneDegrees = 180.0f;
  shards.speed = {5.0f, 10.0f};
  shards.gravity = {0.0f, -4.0f, 0.0f};
  shards.lifetime = {0.6f, 1.0f};
  shards.startSize = {0.14f, 0.26f};
  shards.startColor = {1.0f, 0.5f, 0.36f, 1.0f};
  shards.endColor = {1.0f, 0.95f, 0.9f, 0.0f};
  auto& confetti = ball.addComponent<engine::ParticleSystem>();
  confetti.burst = 60;
  confetti.duration = 0.8f;
  confetti.emissionRate = 80.0f;
  confetti.coneDegrees = 70.0f;
  confetti.speed = {3.0f, 7.0f};
  confetti.gravity = {0.0f, -5.0f, 0.0f};
  confetti.lifetime = {0.9f, 1.5f};
  confetti.startSize = {0.12f, 0.22f};
  confetti.startColor = glm::mix(colors.last, glm::vec4(1.0f), 0.5f);
  confetti.endColor = {colors.last.r, colors.last.g, colors.last.b, 0.0f};
  auto& cues = ball.addComponent<RunCues>();
  cues.lossBurst = shards;
  cues.celebration = confetti;
  cues.cameraShake = shake;
}

engine::CameraShake& addCamera(engine::Runtime& runtime, engine::Object& ball, const helix_rings::Colors& colors) {
  engine::Object& object = runtime.createObject("Main Camera");
  object.setPosition(ball.position() + glm::vec3(0.0f, 3.0f, -8.5f));
  object.setRotation(glm::angleAxis(glm::radians(24.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
  auto& camera = object.addComponent<engine::Camera>();
  camera.backgroundTop = glm::mix(colors.safe, glm::vec4(1.0f), 0.55f);
  camera.backgroundBottom = glm::vec4(glm::vec3(colors.safe) * 0.3f, 1.0f);
  object.addComponent<CameraFollow>().target = ball;
  auto& shake = object.addComponent<engine::CameraShake>();

  engine::Object& sun = runtime.createObject("Directional Light");
  sun.setRotation(glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), engine::Light::defaultDirection()));
  sun.addComponent<engine::Light>();
  return shake;
}

}  // namespace

// The tower game: the ball above a tower of rings that the player turns, the camera that
// follows the ball down, the level run, the in-game menu and the level's screens.
void buildGameScene(engine::Runtime& runtime) {
  // The colours and the pole's length follow the level; the level run reads the same value.
  const std::int32_t level =
      engine::prefs().getInt(pref_keys::kCurrentLevelIndex.name, pref_keys::kCurrentLevelIndex.defaultValue);
  const helix_rings::Colors colors = helix_rings::colorsForLevel(level);

  engine::Object& sounds = addSoundRegistry(runtime);
  auto& run = runtime.createObject("GameManager3").addComponent<GameManager3>();
  engine::Object& ball = addBall(runtime);
  addTower(runtime, level, colors);
  addRunCues(ball, addCamera(runtime, ball, colors), colors);

  auto& menu = runtime.createObject("GameManager").addComponent<GameManager>();
  auto& local = runtime.createObject("StageLocal").addComponent<StageLocal>();
  giveStartingTexts(local);
  auto& texts = runtime.createObject("GameTexts").addComponent<TableLabels>();
  buildInGameMenu(runtime, menu, local, texts);
  // The sound switch turns the effects off with the music: it deactivates the registry that
  // serves, which then starts no sound. The menu comes after the ball, so the ball has found the
  // registry before the menu's start applies the stored switch.
  menu.SoundManager = sounds;
  buildGameHud(runtime, run, menu, local, colors);
}
