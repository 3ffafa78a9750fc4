#include "scenes/throw_props.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "modes/throw/ball_ctrl.h"
#include "modes/throw/double_score.h"
#include "platform/core/runtime.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "scenes/art/throw_meshes.h"
#include "scenes/throw_court.h"

namespace throw_props {
namespace {

// A swipe's pixels push the ball as they are; its mass sets how far they throw. At this mass a
// 790-pixel swipe, from the ball to well over the hoop on the screen, leaves at about 9.3 m/s
// and drops through the rim, and swipes some 100 pixels either side of that still score.
constexpr float kBallMass = 2.4f;
constexpr glm::vec3 kPickupAt{-0.6f, 2.25f, 3.1f};

constexpr glm::vec4 kLeather{0.93f, 0.42f, 0.12f, 1.0f};
constexpr glm::vec4 kSeam{0.10f, 0.06f, 0.05f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};

// The seams of a ball: two great circles at right angles and the two curved ones between them,
// drawn as thin rings lying on the surface.
void addSeams(engine::Runtime& runtime, engine::Object& ball) {
  constexpr float r = throw_court::kBallRadius;
  constexpr float kThread = 0.0045f;
  constexpr float kCurve = 0.9f;  // radians from the axis to the curved seam
  struct Seam {
    glm::vec3 axis;
    float offset;
  };
  const Seam seams[] = {
      {{0, 1, 0}, 0.0f}, {{0, 0, 1}, 0.0f}, {{1, 0, 0}, r * std::cos(kCurve)}, {{1, 0, 0}, -r * std::cos(kCurve)}};
  for (const Seam& seam : seams) {
    const float radius = seam.offset == 0.0f ? r : r * std::sin(kCurve);
    engine::Object& ring = runtime.createObject("Seam", &ball);
    ring.setLocalPosition(seam.axis * seam.offset);
    ring.setLocalRotation(glm::rotation(glm::vec3(0, 1, 0), seam.axis));
    auto& look = ring.addComponent<engine::MeshRenderer>();
    look.mesh = engine::makeTorus(radius + 0.0005f, kThread, 40, 6);
    look.material().color = kSeam;
    look.material().shininess = 8.0f;
  }
}

engine::ParticleSystem& sparkle(engine::Object& object) {
  auto& effect = object.addComponent<engine::ParticleSystem>();
  effect.coneDegrees = 180.0f;
  effect.gravity = glm::vec3(0.0f);
  effect.startColor = {1.0f, 0.95f, 0.6f, 1.0f};
  effect.endColor = {1.0f, 0.6f, 0.9f, 0.0f};
  return effect;
}

// The aura that a pass through the pickup leaves: a bloom of gold rising from it.
void buildAura(engine::Object& root) {
  engine::ParticleSystem& aura = sparkle(root);
  aura.playOnAwake = true;
  aura.burst = 40;
  aura.emissionRate = 50.0f;
  aura.duration = 0.9f;
  aura.speed = {0.4f, 1.2f};
  aura.lifetime = {0.6f, 1.1f};
  aura.startSize = {0.08f, 0.18f};
  aura.endSizeScale = 0.4f;
  aura.gravity = {0.0f, 0.8f, 0.0f};
}

}  // namespace

BallCtrl& addBall(engine::Runtime& runtime) {
  engine::Object& ball = runtime.createObject("Ball");
  ball.setTag("Player");
  ball.setPosition(throw_court::kBallRest);
  auto& body = ball.addComponent<engine::Rigidbody>();
  body.mass = kBallMass;
  // Spin dies away as the ball rolls back down the lane; the flight itself is not slowed.
  body.angularDrag = 0.5f;
  body.continuousCollision = true;
  auto& sphere = ball.addComponent<engine::SphereCollider>();
  sphere.radius = throw_court::kBallRadius;
  sphere.friction = 0.7f;
  sphere.bounciness = 0.75f;
  auto& look = ball.addComponent<engine::MeshRenderer>();
  look.mesh = engine::makeSphere(throw_court::kBallRadius);
  look.material().name = "Ball";
  look.material().color = kLeather;
  look.material().shininess = 20.0f;
  addSeams(runtime, ball);

  engine::Object& trail = runtime.createObject("Trail", &ball);
  auto& ribbon = trail.addComponent<engine::TrailRenderer>();
  ribbon.startWidth = throw_court::kBallRadius * 1.4f;
  auto& control = ball.addComponent<BallCtrl>();
  control.trailObject = trail;
  return control;
}

DoubleScore& addPickup(engine::Runtime& runtime) {
  engine::Object& pickup = runtime.createObject("DoubleScore");
  pickup.setPosition(kPickupAt);
  auto& trigger = pickup.addComponent<engine::SphereCollider>();
  trigger.isTrigger = true;
  trigger.radius = 0.22f;

  // A gold coin standing up to face the thrower, a little turned.
  engine::Object& coin = runtime.createObject("DoubleScoreObj", &pickup);
  coin.setLocalRotation(glm::angleAxis(glm::radians(25.0f), glm::vec3(0, 1, 0)));
  auto& look = coin.addComponent<engine::MeshRenderer>();
  look.mesh = throw_meshes::coin(0.15f, 0.035f);
  look.material().color = kGold;
  look.material().shininess = 96.0f;
  look.material().emission = 0.3f;
  engine::Object& glitter = runtime.createObject("Sparkle", &pickup);
  engine::ParticleSystem& specks = sparkle(glitter);
  specks.looping = true;
  specks.playOnAwake = true;
  specks.burst = 6;
  specks.emissionRate = 22.0f;
  specks.speed = {0.15f, 0.45f};
  specks.lifetime = {0.4f, 0.9f};
  specks.startSize = {0.05f, 0.11f};

  // The effect that the aura template stands for: a burst of sparks where the pickup was.
  engine::Object& flash = runtime.createObject("Aura", &pickup);
  engine::ParticleSystem& sparks = sparkle(flash);
  sparks.burst = 60;
  sparks.duration = 0.0f;
  sparks.speed = {1.2f, 2.8f};
  sparks.lifetime = {0.4f, 0.8f};
  sparks.startSize = {0.04f, 0.09f};
  sparks.gravity = {0.0f, -3.0f, 0.0f};

  auto& bonus = pickup.addComponent<DoubleScore>();
  bonus.Aura = {engine::Template("Aura", buildAura), sparks};
  bonus.DoubleScoreObj = coin;
  return bonus;
}

}  // namespace throw_props
