/*
 * Turns a press and a release of the pointer into a throw. Each update lets PlayerCtrl record
 * positions first, so the distances are already set when GameStartInIt turns them into forces.
 * Gravity is switched on the body of Balls, while the forces go to the body on the object that
 * carries the ball component.
 */
#include "modes/throw/player.h"

#include <glm/glm.hpp>

#include "platform/core/runtime.h"
#include "platform/physics3d/rigidbody.h"

namespace {

engine::Rigidbody* bodyOf(const engine::Object* object) {
  return object ? object->getComponent<engine::Rigidbody>() : nullptr;
}

}  // namespace

void Player::start() {
  if (engine::Rigidbody* body = bodyOf(Balls.get())) body->setUseGravity(false);
}

void Player::PlayerCtrl() {
  const engine::InputState& input = engine::input();
  const glm::vec2 pointer = input.pointerPosition();
  if (input.pointerPressed()) {
    firstMousePositionX = pointer.x;
    firstMousePositonY = pointer.y;
  } else if (input.pointerReleased()) {
    lastMousePositionX = pointer.x;
    lastMousePositionY = pointer.y;
    // Releasing at y 500 after a press at 200 gives 300; a negative distance pushes backward and
    // down instead.
    movePowerDistanceY = lastMousePositionY - firstMousePositonY;
    movePowerDistanceX = lastMousePositionX - firstMousePositionX;
  }
}

void Player::GameStartInIt() {
  PlayerCtrl();
  if (!engine::input().pointerReleased()) return;
  if (engine::Rigidbody* body = bodyOf(Balls.get())) body->setUseGravity(true);
  BallCtrl* thrown = ball.get();
  engine::Rigidbody* body = thrown ? bodyOf(&thrown->object()) : nullptr;
  if (!body) return;
  if (const engine::Object* aim = PlayerCamera.get()) {
    body->addForce(aim->forward() * movePowerDistanceY);
    body->addForce(aim->up() * movePowerDistanceY);
  }
  if (movePowerDistanceX != 0.0f) body->addForce(glm::vec3(1.0f, 0.0f, 0.0f) * movePowerDistanceX);
}
