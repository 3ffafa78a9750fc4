#include <cstdint>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "game/pref_keys.h"
#include "game/scene_names.h"
#include "helix/audio_manager.h"
#include "localization/table_labels.h"
#include "modes/throw/game_controller.h"
#include "modes/throw/player.h"
#include "modes/throw/score_area.h"
#include "modes/throw/throw_cues.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "scenes/music_object.h"
#include "scenes/scene_builders.h"
#include "scenes/sound_registry.h"
#include "scenes/throw_court.h"
#include "scenes/throw_hud.h"
#include "scenes/throw_props.h"

namespace {

// Behind the lip and above it, tilted up towards the hoop: the throw leaves at 45 degrees plus
// this tilt, steep enough to drop into the rim.
constexpr glm::vec3 kCameraAt{0.0f, 1.2f, -1.3f};
constexpr float kCameraTilt = 12.0f;

engine::Object& addCamera(engine::Runtime& runtime) {
  engine::Object& object = runtime.createObject("Main Camera");
  object.setPosition(kCameraAt);
  object.setRotation(glm::angleAxis(glm::radians(-kCameraTilt), glm::vec3(1.0f, 0.0f, 0.0f)));
  auto& camera = object.addComponent<engine::Camera>();
  camera.fieldOfView = 60.0f;
  camera.backgroundTop = {0.16f, 0.08f, 0.30f, 1.0f};
  camera.backgroundBottom = {0.03f, 0.02f, 0.08f, 1.0f};
  camera.fogStart = 14.0f;
  camera.fogEnd = 40.0f;

  engine::Object& lamp = runtime.createObject("Directional Light");
  lamp.setRotation(glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(glm::vec3(-0.35f, -0.85f, 0.4f))));
  auto& light = lamp.addComponent<engine::Light>();
  light.color = {1.0f, 0.95f, 0.88f};
  light.intensity = 0.9f;
  light.ambientSky = {0.50f, 0.46f, 0.62f};
  light.ambientGround = {0.26f, 0.22f, 0.30f};
  return object;
}

// The registry serves the whole run; with the stored switch off it stays off in this scene,
// which has no switch of its own.
void addSounds(engine::Runtime& runtime) {
  engine::Object& sounds = addSoundRegistry(runtime);
  const bool off = engine::prefs().getInt(pref_keys::kSoundCheck.name, pref_keys::kSoundCheck.defaultValue) == 1;
  sounds.setActive(!off);
  addSceneMusic(runtime, "Music");
}

void playSound(std::string_view name) {
  if (AudioManager* sounds = AudioManager::instance.get()) sounds->Play(name);
}

void toMainMenu() {
  engine::time().setTimeScale(1.0f);
  engine::runtime().loadScene(scene_names::kMainScene);
}

}  // namespace

// The ball-throw game: an arcade basket machine seen from the thrower's place, the ball at rest
// against the lip, the countdown and the score, the bonus pickup over the lane.
void buildThrowScene(engine::Runtime& runtime) {
  const std::int32_t storedBest =
      engine::prefs().getInt(pref_keys::kThrowBestScore.name, pref_keys::kThrowBestScore.defaultValue);
  addSounds(runtime);
  const throw_court::Court court = throw_court::build(runtime);
  BallCtrl& ball = throw_props::addBall(runtime);
  throw_props::addPickup(runtime);
  engine::Object& camera = addCamera(runtime);

  auto& game = runtime.createObject("GameController").addComponent<GameController>();
  auto& thrower = runtime.createObject("Player").addComponent<Player>();
  thrower.ball = ball;
  thrower.Balls = ball.object();
  thrower.PlayerCamera = camera;
  court.hoop->addComponent<ScoreArea>().effectObject = court.basketEffect;

  auto& cues = runtime.createObject("ThrowCues").addComponent<ThrowCues>();
  cues.game = game;
  cues.thrower = thrower;
  cues.basketBurst = court.basketEffect->getComponent<engine::ParticleSystem>();
  cues.play = playSound;
  auto& texts = runtime.createObject("ThrowTexts").addComponent<TableLabels>();
  buildThrowHud(runtime, game, cues, texts, storedBest, toMainMenu);
}
