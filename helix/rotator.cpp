#include "helix/rotator.h"

#include "platform/core/runtime.h"

void Rotator::start() { engine::input().setPointerLock(engine::PointerLock::Locked); }

void Rotator::update() {
  const engine::InputState& input = engine::input();
  if (!input.pointerHeld()) return;
  const float degrees = -(input.axisRaw("Mouse X") * rotationSpeed * engine::time().deltaTime());
  // No turn is left exactly as it was rather than renormalized.
  if (degrees != 0.0f) object().rotateSelf({0.0f, degrees, 0.0f});
}
