/*
 * Assembles the flight scene and connects its parts. Creation follows the dependencies: the camera
 * is placed from the bird, the surroundings and panels are attached to the camera, and the bird's
 * script gets its panel references last, when those exist. Positions and sizes come from the
 * shared layout, pictures from the shared art set.
 */
#include "game/pref_keys.h"
#include "localization/table_labels.h"
#include "modes/flappy/camera_follows.h"
#include "modes/flappy/flappy_script.h"
#include "modes/flappy/flight_clock.h"
#include "modes/flappy/flight_exit.h"
#include "modes/flappy/wing_flap.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/art/flappy_art.h"
#include "scenes/art/flappy_layout.h"
#include "scenes/flappy_world.h"
#include "scenes/scene_builders.h"

namespace {

namespace layout = flappy_layout;

// Makes the player's object with its look, physics, sound and scripts. Its references to the
// panels are still unset on return and are filled in by buildFlappyScene.
engine::Object& addBird(engine::Runtime& runtime) {
  const auto& art = flappy_art::art();
  engine::Object& bird = runtime.createObject("Bird");
  bird.setTag("Player");
  bird.setPosition({layout::kBirdStart.x, layout::kBirdStart.y, 0.0f});
  auto& look = bird.addComponent<engine::SpriteRenderer>();
  // The renderer starts on one wing frame; WingFlap below receives the whole set.
  look.picture = art.bird[1];
  look.size = layout::kBirdSize;
  look.sortingOrder = flappy_world::order::kBird;
  auto& body = bird.addComponent<engine::Rigidbody2D>();
  body.mass = 1.0f;
  body.gravityScale = 1.0f;
  // The script turns the bird's nose; contacts must not spin it.
  body.freezeRotation = true;
  // The circle is 0.24 across inside a picture of 0.36 by 0.27, so the picture's edges can overlap
  // a pipe slightly without a contact.
  bird.addComponent<engine::CircleCollider2D>().radius = layout::kBirdRadius;
  // The menus' sound switch holds here too: with the sound off the bird's clips stay silent.
  const bool soundOff = engine::prefs().getInt(pref_keys::kSoundCheck.name, pref_keys::kSoundCheck.defaultValue) == 1;
  bird.addComponent<engine::AudioSource>().setMute(soundOff);
  auto& script = bird.addComponent<FlappyScript>();
  script.FlyAudioClip = engine::loadClip("sounds/flap.wav");
  script.ScoredAudioClip = engine::loadClip("sounds/point.wav");
  script.DeathAudioClip = engine::loadClip("sounds/death.wav");
  bird.addComponent<WingFlap>().frames = art.bird;
  return bird;
}

engine::Object& addCamera(engine::Runtime& runtime, engine::Object& bird) {
  engine::Object& object = runtime.createObject("Main Camera");
  // Half a unit right of the bird, so the bird flies left of the middle with more of the way ahead
  // in view. The opening panel's hint relies on this same offset.
  object.setPosition({bird.position().x + 0.5f, 0.0f, layout::kCameraZ});
  auto& camera = object.addComponent<engine::Camera>();
  camera.orthographic = true;
  // Half the visible height: 2.4 units each way, which makes 400 canvas pixels per unit and keeps
  // the UI texts aligned with the sprites.
  camera.orthographicSize = layout::kViewHalfHeight;
  camera.fogStart = camera.fogEnd = 0.0f;
  camera.backgroundTop = {0.30f, 0.64f, 0.92f, 1.0f};
  camera.backgroundBottom = {0.80f, 0.94f, 0.99f, 1.0f};
  // Set after the starting position, which already contains the offset from the bird.
  object.addComponent<CameraFollows>().Player = bird;
  return object;
}

}  // namespace

// The flight: the bird, the camera that follows it with everything that keeps its place on
// screen (sky, floor, spawner, remover, score, panels), and the texts of the panels.
void buildFlappyScene(engine::Runtime& runtime) {
  runtime.createObject("FlightClock").addComponent<FlightClock>();
  engine::Object& bird = addBird(runtime);
  engine::Object& camera = addCamera(runtime, bird);
  flappy_world::addBackground(runtime, camera);
  flappy_world::addPipes(runtime, camera);
  flappy_world::addFloor(runtime, camera);
  flappy_world::addScore(runtime, camera);
  // The label list and the exit object must exist before addPanels, which adds its texts to the
  // one and binds the back button to the other.
  auto& texts = runtime.createObject("FlightTexts").addComponent<TableLabels>();
  texts.table = "localgameplay";
  auto& exit = runtime.createObject("FlightExit").addComponent<FlightExit>();
  const flappy_world::Panels panels = flappy_world::addPanels(runtime, camera, texts, exit);
  // Closes the circle of dependencies: the panels need the camera and the camera needs the bird,
  // so the script on the bird can only be given them now.
  auto* script = bird.getComponent<FlappyScript>();
  script->IntroGUI = panels.intro;
  script->DeathGUI = panels.death;
  script->restartButtonGameCollider = panels.restart;
}
