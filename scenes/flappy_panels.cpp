/*
 * Builds the two panels that hang from the flight's camera: the opening hint and the game-over
 * board with its buttons. Each one pairs world-space sprites with a stretched UI tree under the
 * same panel object, and both halves are placed from the same camera offsets so that they line up.
 * Labels are registered with their table rows as they are made. The opening panel is left active
 * and the game-over panel is switched off once built; the caller receives references to both and
 * to the restart collider.
 */
#include <string>

#include "localization/table_labels.h"
#include "modes/flappy/flight_exit.h"
#include "platform/core/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect.h"
#include "platform/ui/widgets.h"
#include "scenes/art/flappy_art.h"
#include "scenes/art/flappy_layout.h"
#include "scenes/flappy_world.h"
#include "scenes/text_rows.h"
#include "scenes/ui_kit/ui_kit.h"

namespace flappy_world {
namespace {

namespace layout = flappy_layout;
using namespace ui_kit;

// A label placed over the canvas point that a spot seen from the camera lands on.
engine::Label& textAt(engine::Runtime& runtime, std::string name, engine::Object& screen, glm::vec2 fromCamera,
                      glm::vec2 size, std::string text, float fontSize, bool bold, TableLabels& texts,
                      std::size_t row) {
  // The camera offset becomes canvas pixels at 400 per unit, so a y of 1.05 lands 420 pixels from
  // the canvas's centre.
  engine::Label& made = label(runtime, std::move(name), screen, {{0.0f, 0.0f}, layout::toCanvas(fromCamera), size},
                              std::move(text), fontSize, colors::kText, bold);
  // The centre pivot makes the given spot the middle of the text box, so changing `size` does not
  // move the text off its place.
  made.object().getComponent<engine::UiRect>()->pivot = {0.5f, 0.5f};
  made.shadowColor = glm::vec4(0.1f, 0.06f, 0.02f, 0.75f);
  made.shadowOffset = glm::vec2(0.0f, -6.0f);
  // The label is listed with its row so the table component can reach it; the string passed in is
  // what the label is created with.
  texts.entries.push_back({made, row, {}});
  return made;
}

// The screen-space half of a panel: a UI tree under the panel's object, shown and hidden with it.
engine::Object& screenOf(engine::Runtime& runtime, std::string name, engine::Object& panel) {
  engine::Object& screen = runtime.createObject(std::move(name), &panel);
  screen.addComponent<engine::UiRect>().stretch = true;
  return screen;
}

engine::ObjectRef addIntro(engine::Runtime& runtime, engine::Object& camera, TableLabels& texts) {
  engine::Object& intro = runtime.createObject("IntroGUI", &camera);
  // One unit nearer the camera than the plane of the bird and pipes: 9 ahead of a camera at z =
  // -10 is world z = -1.
  intro.setLocalPosition({0.0f, 0.0f, layout::kPlaneAhead - 1.0f});
  // The bird's place as seen from the camera, which starts half a unit to its right at height 0.
  // This 0.5 must match the offset in the scene's camera setup, or the hint no longer sits under
  // the bird.
  const glm::vec2 bird = layout::kBirdStart - glm::vec2(0.5f, 0.0f);
  engine::Object& hint = runtime.createObject("TapHint", &intro);
  hint.setLocalPosition({bird.x, bird.y - 0.62f, 0.0f});
  auto& sign = hint.addComponent<engine::SpriteRenderer>();
  sign.picture = flappy_art::art().tapHint;
  sign.size = {0.5f, 0.5f};
  sign.sortingOrder = order::kHint;
  engine::Object& screen = screenOf(runtime, "IntroTexts", intro);
  // A faint backdrop keeps the white words legible over a white cloud.
  engine::Object& backdrop =
      card(runtime, "IntroBoard", screen, {{0.0f, 0.0f}, layout::toCanvas({0.0f, 0.86f}), {980.0f, 380.0f}});
  backdrop.getComponent<engine::UiRect>()->pivot = {0.5f, 0.5f};
  auto* shade = backdrop.getComponent<engine::Image>();
  shade->color = {0.05f, 0.08f, 0.2f, 0.3f};
  // The backdrop is decoration only and must not take taps meant for the flight.
  shade->raycastTarget = false;
  textAt(runtime, "GetReadyText", screen, {0.0f, 1.05f}, {960.0f, 170.0f}, "Get ready!", 120.0f, true, texts,
         localgameplay_rows::kGetReady);
  textAt(runtime, "FlightHintText", screen, {0.0f, 0.66f}, {900.0f, 150.0f},
         "Tap to flap and fly through the gaps between the pipes.", 48.0f, false, texts,
         localgameplay_rows::kFlightHint);
  return intro;
}

}  // namespace

Panels addPanels(engine::Runtime& runtime, engine::Object& camera, TableLabels& texts, FlightExit& exit) {
  Panels panels;
  panels.intro = addIntro(runtime, camera, texts);

  engine::Object& death = runtime.createObject("DeathGUI", &camera);
  death.setLocalPosition({0.0f, 0.0f, layout::kPlaneAhead - 1.0f});
  engine::Object& screen = screenOf(runtime, "DeathTexts", death);
  card(runtime, "DeathBoard", screen, {{0.0f, 0.0f}, layout::toCanvas({0.0f, 0.62f}), {880.0f, 250.0f}})
      .getComponent<engine::UiRect>()
      ->pivot = {0.5f, 0.5f};
  textAt(runtime, "GameOverText", screen, {0.0f, 0.62f}, {820.0f, 200.0f}, "GAME OVER", 112.0f, true, texts,
         localgameplay_rows::kGameOver);

  // Shared by the sprite, its collider and the caption, which live in different spaces; moving the
  // button here moves all of them.
  const glm::vec2 restartAt{0.0f, -0.1f};
  const glm::vec2 restartSize{1.2f, 0.42f};
  engine::Object& restart = runtime.createObject("RestartButton", &death);
  restart.setLocalPosition({restartAt.x, restartAt.y, 0.0f});
  auto& face = restart.addComponent<engine::SpriteRenderer>();
  face.picture = flappy_art::art().restartButton;
  face.size = restartSize;
  face.sortingOrder = order::kPanel;
  auto& collider = restart.addComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  // The same size as the picture, so the area that answers a tap is the button as drawn.
  collider.size = restartSize;
  panels.restart = collider;
  // The caption sits 0.1 units, or 40 pixels, right of the button's middle. Its 330 pixel box
  // spans -0.31 to 0.51 of a button reaching from -0.6 to 0.6, leaving more room on the left.
  engine::Label& retry = textAt(runtime, "RetryText", screen, restartAt + glm::vec2(0.1f, 0.0f), {330.0f, 110.0f},
                                "RETRY", 64.0f, true, texts, localgameplay_rows::kRetry);
  retry.color = colors::kOnPrimary;
  // Zero alpha removes the shadow that textAt gives its labels.
  retry.shadowColor = glm::vec4(0.0f);

  engine::Button& back =
      button(runtime, "BackButton", screen, {{0.0f, 0.0f}, layout::toCanvas({0.0f, -0.82f}), {420.0f, 140.0f}}, "BACK",
             colors::kSecondary, call(exit, &FlightExit::BackButton));
  back.object().getComponent<engine::UiRect>()->pivot = {0.5f, 0.5f};
  // This caption is made by the button, not by textAt, so it has to be registered separately; a
  // button without a caption is skipped.
  if (engine::Label* caption = captionOf(back)) texts.entries.push_back({*caption, localgameplay_rows::kBack, {}});
  // Switching off the parent hides the sprite button and the UI tree together.
  death.setActive(false);
  panels.death = death;
  return panels;
}

}  // namespace flappy_world
