/*
 * Gives the object's sprite renderer a random picture at start; with an empty list the renderer
 * keeps the one it has.
 */
#include "modes/flappy/random_background_script.h"

#include "platform/core/runtime.h"
#include "platform/render/sprite_renderer.h"

void RandomBackgroundScript::start() {
  auto* renderer = object().getComponent<engine::SpriteRenderer>();
  const auto count = static_cast<std::int32_t>(Backgrounds.size());
  if (!renderer || count == 0) return;
  renderer->picture = Backgrounds[static_cast<std::size_t>(engine::random().range(0, count))];
}
