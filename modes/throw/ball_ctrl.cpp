/*
 * Hides the trail at start; on touching an object tagged "Floor", removes the ball and loads the
 * game scene.
 */
#include "modes/throw/ball_ctrl.h"

#include "game/scene_names.h"
#include "platform/core/runtime.h"

void BallCtrl::start() {
  if (engine::Object* trail = trailObject.get()) trail->setActive(false);
}

void BallCtrl::onCollisionEnter(engine::Object& other) {
  if (!other.compareTag("Floor")) return;
  engine::runtime().remove(object());
  engine::runtime().loadScene(scene_names::kGameScene);
}
