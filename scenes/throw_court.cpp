#include "scenes/throw_court.h"

#include <cmath>
#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/runtime.h"
#include "platform/physics3d/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"
#include "scenes/art/throw_meshes.h"

namespace throw_court {
namespace {

// The lane: its front edge at z = 0 and this height, rising at kPitch degrees to the back (steep
// enough that a ball is back in about a second and a half), and troughed by kTrough degrees on
// either side, so that a ball always rolls back towards the middle of the front lip.
constexpr float kFrontHeight = 0.85f;
constexpr float kLength = 6.4f;
constexpr float kHalfWidth = 1.3f;
constexpr float kPitch = 11.0f;
constexpr float kTrough = 3.0f;
constexpr float kNetTop = 4.3f;
// The pocket the ball rests in at the lip: a few millimetres of play either side of the ball.
constexpr float kPocketHalfWidth = kBallRadius + 0.004f;
constexpr float kGuideThickness = 0.05f;
// Side netting starts this far along the lane; in front of it only the low rails stand.
constexpr float kNetStart = 0.9f;
// The roof net covers the back of the cage, over the hoop.
constexpr float kRoofStart = 2.6f;

constexpr float kBoardZ = 6.0f;
constexpr float kRimHeight = 2.95f;
constexpr float kRimRadius = 0.23f;
constexpr float kRimTube = 0.014f;
constexpr float kRimZ = kBoardZ - 0.02f - 0.06f - kRimRadius;

const glm::quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

struct Surface {
  float friction;
  float bounciness;
};
constexpr Surface kWood{0.6f, 0.35f};
constexpr Surface kNetting{0.4f, 0.1f};
// A dead board and a soft rim: a ball a little long drops off the board into the hoop, one that
// catches the rim rolls round it, as on an arcade machine.
constexpr Surface kBoard{0.5f, 0.1f};
constexpr Surface kRimSteel{0.4f, 0.1f};
constexpr Surface kPadding{0.6f, 0.0f};
// Slick as well as dead, so a rolling ball's spin cannot climb it.
constexpr Surface kBumper{0.05f, 0.0f};
constexpr Surface kCarpet{0.8f, 0.2f};

namespace palette {
constexpr glm::vec4 kWoodTones[] = {
    {0.50f, 0.32f, 0.18f, 1.0f}, {0.45f, 0.28f, 0.15f, 1.0f}, {0.54f, 0.35f, 0.20f, 1.0f}, {0.47f, 0.30f, 0.16f, 1.0f}};
constexpr glm::vec4 kCabinet{0.10f, 0.16f, 0.48f, 1.0f};
constexpr glm::vec4 kNeonPink{1.0f, 0.25f, 0.62f, 1.0f};
constexpr glm::vec4 kNeonYellow{1.0f, 0.86f, 0.25f, 1.0f};
constexpr glm::vec4 kAcrylic{0.10f, 0.16f, 0.28f, 0.10f};
constexpr glm::vec4 kNeonCyan{0.35f, 0.95f, 1.0f, 0.55f};
constexpr glm::vec4 kNet{0.70f, 0.72f, 0.80f, 1.0f};
constexpr glm::vec4 kPost{0.55f, 0.57f, 0.62f, 1.0f};
constexpr glm::vec4 kBoard{0.96f, 0.97f, 1.0f, 1.0f};
constexpr glm::vec4 kBoardLines{0.92f, 0.22f, 0.14f, 1.0f};
constexpr glm::vec4 kRim{1.0f, 0.40f, 0.08f, 1.0f};
constexpr glm::vec4 kHoopNet{0.97f, 0.97f, 0.97f, 1.0f};
constexpr glm::vec4 kCarpet{0.13f, 0.10f, 0.22f, 1.0f};
}  // namespace palette

engine::MeshRenderer& paint(engine::Object& object, engine::MeshPtr mesh, glm::vec4 color, float shininess = 16.0f,
                            float emission = 0.0f) {
  auto& look = object.addComponent<engine::MeshRenderer>();
  look.mesh = std::move(mesh);
  look.material().color = color;
  look.material().shininess = shininess;
  look.material().emission = emission;
  return look;
}

void solid(engine::Object& object, glm::vec3 size, Surface surface) {
  auto& box = object.addComponent<engine::BoxCollider>();
  box.size = size;
  box.friction = surface.friction;
  box.bounciness = surface.bounciness;
}

// A box, drawn, and solid when it has a surface.
engine::Object& block(engine::Runtime& runtime, std::string name, glm::vec3 centre, glm::quat turn, glm::vec3 size,
                      glm::vec4 color, std::optional<Surface> surface, engine::Object* parent = nullptr) {
  engine::Object& object = runtime.createObject(std::move(name), parent);
  object.setPosition(centre);
  object.setRotation(turn);
  paint(object, engine::makeBox(size), color);
  if (surface) solid(object, size, *surface);
  return object;
}

// A solid box that shows as netting.
engine::Object& net(engine::Runtime& runtime, std::string name, glm::vec3 centre, glm::quat turn, glm::vec2 size) {
  engine::Object& object = runtime.createObject(std::move(name));
  object.setPosition(centre);
  object.setRotation(turn);
  paint(object, throw_meshes::netPanel(size.x, size.y, 0.16f, 0.008f), palette::kNet, 0.0f, 0.25f);
  solid(object, {size.x, size.y, 0.06f}, kNetting);
  return object;
}

float laneHeight(float z) { return kFrontHeight + z * std::tan(glm::radians(kPitch)); }

// Each half of the lane is a wooden slab of planks that runs along z and leans towards the
// middle.
void addLaneHalf(engine::Runtime& runtime, const char* name, float side) {
  constexpr float kThickness = 0.12f;
  const float width = kHalfWidth + 0.04f;
  const float length = kLength / std::cos(glm::radians(kPitch));
  const glm::quat turn = glm::angleAxis(glm::radians(kTrough * side), glm::vec3(0, 0, 1)) *
                         glm::angleAxis(glm::radians(-kPitch), glm::vec3(1, 0, 0));
  const float middleX = side * (kHalfWidth * 0.5f - 0.02f);
  const glm::vec3 top{middleX, laneHeight(kLength * 0.5f) + std::abs(middleX) * std::tan(glm::radians(kTrough)),
                      kLength * 0.5f};
  engine::Object& half = runtime.createObject(name);
  half.setPosition(top - turn * glm::vec3(0.0f, kThickness * 0.5f, 0.0f));
  half.setRotation(turn);
  solid(half, {width, kThickness, length}, kWood);
  constexpr int kPlanks = 6;
  const float plank = width / kPlanks;
  for (int i = 0; i < kPlanks; ++i) {
    engine::Object& board = runtime.createObject(std::string(name) + " plank " + std::to_string(i), &half);
    board.setLocalPosition({-width * 0.5f + plank * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f});
    paint(board, engine::makeBox({plank - 0.012f, kThickness, length}),
          palette::kWoodTones[(i + (side > 0 ? 1 : 0)) % 4], 24.0f);
  }
}

void addFloor(engine::Runtime& runtime) {
  // Wide enough to catch the hardest throw a swipe across the whole screen can make.
  engine::Object& floor =
      block(runtime, "Floor", {0.0f, -0.5f, 20.0f}, kNoTurn, {160.0f, 1.0f, 160.0f}, palette::kCarpet, kCarpet);
  floor.setTag("Floor");
  // Coloured flecks of the hall's carpet, looks only.
  constexpr glm::vec4 kFlecks[] = {{0.30f, 0.85f, 0.95f, 1.0f}, {1.0f, 0.35f, 0.65f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}};
  static const engine::MeshPtr fleck = engine::makeBox({0.22f, 0.01f, 0.08f});
  for (int i = 0; i < 60; ++i) {
    engine::Object& dot = runtime.createObject("Carpet fleck", &floor);
    const float x = std::fmod(static_cast<float>(i) * 2.39f, 12.0f) - 6.0f;
    const float z = std::fmod(static_cast<float>(i) * 1.37f, 14.0f) - 4.0f;
    dot.setLocalPosition({x, 0.505f, z - 20.0f});
    dot.setLocalRotation(glm::angleAxis(static_cast<float>(i) * 0.9f, glm::vec3(0, 1, 0)));
    paint(dot, fleck, kFlecks[i % 3], 0.0f, 0.5f);
  }
}

// The return guide under the hoop: a steep board that turns a ball dropping through the net into
// a ball running back down the lane, instead of one that lands dead on the lane and has to
// gather speed from rest.
void addReturnGuide(engine::Runtime& runtime) {
  const float slope = glm::radians(45.0f);
  // It runs up to the back netting, so no ball can get in under it.
  const float backZ = kLength + 0.05f;
  const float backY = kRimHeight - 0.6f + (backZ - kRimZ - kRimRadius) * std::tan(slope);
  // Where the guide meets the lane, going down towards the thrower.
  const float meetZ =
      (backY - kFrontHeight - backZ * std::tan(slope)) / (std::tan(glm::radians(kPitch)) - std::tan(slope));
  const float meetY = laneHeight(meetZ);
  const float length = std::hypot(backZ - meetZ, backY - meetY);
  constexpr float kThickness = 0.06f;
  const glm::quat turn = glm::angleAxis(-slope, glm::vec3(1, 0, 0));
  const glm::vec3 top{0.0f, (backY + meetY) * 0.5f, (backZ + meetZ) * 0.5f};
  block(runtime, "Return guide", top - turn * glm::vec3(0.0f, kThickness * 0.5f, 0.0f), turn,
        {2.0f * kHalfWidth, kThickness, length}, palette::kWoodTones[2], kWood);
}

// The pocket at the thrower's end: two guides that funnel a ball coming down the lane into a slot
// a little wider than the ball, against the lip, so that it comes to rest in the middle at once
// instead of rocking from side to side along the groove.
void addCradle(engine::Runtime& runtime) {
  constexpr float kSlot = kPocketHalfWidth;
  constexpr float kSlotLength = 0.3f;
  constexpr float kFunnelEnd = 1.4f;
  constexpr float kThickness = kGuideThickness;
  constexpr float kHeight = 0.26f;
  const auto guide = [&](const std::string& name, glm::vec2 from, glm::vec2 to, float overlap) {
    const glm::vec2 mid = (from + to) * 0.5f;
    const glm::vec2 along = to - from;
    const float length = glm::length(along) + overlap;
    const glm::quat turn = glm::angleAxis(std::atan2(along.x, along.y), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(-kPitch), glm::vec3(1, 0, 0));
    const float surface = laneHeight(mid.y) + std::abs(mid.x) * std::tan(glm::radians(kTrough));
    block(runtime, name, {mid.x, surface + kHeight * 0.5f - 0.12f, mid.y}, turn, {kThickness, kHeight, length},
          palette::kCabinet, kBumper);
  };
  for (float side : {-1.0f, 1.0f}) {
    const std::string name = side < 0 ? "Cradle left" : "Cradle right";
    const float x = side * (kSlot + kThickness * 0.5f);
    guide(name, {x, 0.0f}, {x, kSlotLength}, kThickness);
    guide(name + " funnel", {side * (kSlot + kThickness), kSlotLength}, {side * kHalfWidth, kFunnelEnd}, 0.0f);
  }
}

void addCabinet(engine::Runtime& runtime) {
  addLaneHalf(runtime, "Lane left", -1.0f);
  addLaneHalf(runtime, "Lane right", 1.0f);
  addReturnGuide(runtime);
  addCradle(runtime);
  const float pitch = glm::radians(-kPitch);
  const glm::quat alongLane = glm::angleAxis(pitch, glm::vec3(1, 0, 0));
  const float length = kLength / std::cos(glm::radians(kPitch));
  // The lip that stops the ball at the thrower's end, its top over a resting ball's middle all
  // the way across the groove. It is clear, so the ball shows through it; its lit edge runs only
  // beside the pocket, so that no line crosses the ball.
  const float lipTop = kFrontHeight + 0.1f + kHalfWidth * std::tan(glm::radians(kTrough));
  const glm::vec3 lip{2.0f * kHalfWidth + 0.1f, 0.36f, 0.08f};
  block(runtime, "Front lip", {0.0f, lipTop - lip.y * 0.5f, -0.04f}, kNoTurn, lip, palette::kAcrylic, kBumper);
  const float edgeFrom = kPocketHalfWidth + kGuideThickness;
  const float edgeLength = lip.x * 0.5f - edgeFrom;
  for (float side : {-1.0f, 1.0f}) {
    engine::Object& edge = runtime.createObject("Front lip edge");
    edge.setPosition({side * (edgeFrom + edgeLength * 0.5f), lipTop, -0.002f});
    paint(edge, engine::makeBox({edgeLength, 0.006f, 0.004f}), palette::kNeonCyan, 0.0f, 1.0f);
  }
  // The cabinet under the lane, from the floor up.
  const float sideHeight = laneHeight(kLength) + 0.3f;
  for (float side : {-1.0f, 1.0f}) {
    const std::string name = side < 0 ? "Cabinet left" : "Cabinet right";
    block(runtime, name, {side * (kHalfWidth + 0.06f), sideHeight * 0.5f - 0.05f, kLength * 0.5f}, kNoTurn,
          {0.1f, sideHeight - 0.1f, kLength}, palette::kCabinet, std::nullopt);
    // The low rail along the lane, and its neon edge.
    engine::Object& rail = block(runtime, name + " rail",
                                 {side * (kHalfWidth + 0.04f), laneHeight(kLength * 0.5f) + 0.12f, kLength * 0.5f},
                                 alongLane, {0.08f, 0.44f, length}, palette::kCabinet, kPadding);
    engine::Object& neon = runtime.createObject(name + " neon", &rail);
    neon.setLocalPosition({0.0f, 0.23f, 0.0f});
    paint(neon, engine::makeBox({0.1f, 0.03f, length}), palette::kNeonPink, 0.0f, 1.0f);
  }
  block(runtime, "Cabinet front", {0.0f, kFrontHeight * 0.5f - 0.05f, -0.06f}, kNoTurn,
        {2.0f * kHalfWidth + 0.2f, kFrontHeight - 0.1f, 0.1f}, palette::kCabinet, std::nullopt);
  block(runtime, "Cabinet front neon", {0.0f, kFrontHeight - 0.16f, -0.115f}, kNoTurn,
        {2.0f * kHalfWidth + 0.2f, 0.04f, 0.02f}, palette::kNeonYellow, std::nullopt)
      .getComponent<engine::MeshRenderer>()
      ->material()
      .emission = 1.0f;
  // A row of marquee lights along the front.
  static const engine::MeshPtr bulb = engine::makeSphere(0.035f, 8, 12);
  for (int i = 0; i < 11; ++i) {
    engine::Object& light = runtime.createObject("Marquee light");
    light.setPosition({-1.2f + 0.24f * static_cast<float>(i), kFrontHeight - 0.38f, -0.12f});
    paint(light, bulb, i % 2 ? palette::kNeonPink : palette::kNeonYellow, 0.0f, 1.0f);
  }
}

void addCage(engine::Runtime& runtime) {
  const float netFront = kNetStart;
  const float netLength = kLength - netFront;
  const float bottom = laneHeight(netFront);
  const float height = kNetTop - bottom;
  for (float side : {-1.0f, 1.0f}) {
    net(runtime, side < 0 ? "Net left" : "Net right",
        {side * (kHalfWidth + 0.08f), bottom + height * 0.5f, netFront + netLength * 0.5f},
        glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), {netLength, height});
  }
  const float backBottom = laneHeight(kLength);
  net(runtime, "Net back", {0.0f, (backBottom + kNetTop) * 0.5f, kLength + 0.05f}, kNoTurn,
      {2.0f * kHalfWidth + 0.2f, kNetTop - backBottom});
  net(runtime, "Net roof", {0.0f, kNetTop, (kRoofStart + kLength) * 0.5f},
      glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)), {2.0f * kHalfWidth + 0.2f, kLength - kRoofStart});
  // The frame: a post at each corner of the netting and a bar over the front of the roof.
  static const engine::MeshPtr post = engine::makeCylinder(0.035f, 1.0f, 12);
  for (float side : {-1.0f, 1.0f}) {
    for (float z : {netFront, kRoofStart, kLength + 0.05f}) {
      engine::Object& pole = runtime.createObject("Cage post");
      const float from = laneHeight(z);
      pole.setPosition({side * (kHalfWidth + 0.08f), (from + kNetTop) * 0.5f, z});
      pole.setLocalScale({1.0f, kNetTop - from, 1.0f});
      paint(pole, post, palette::kPost, 48.0f);
    }
  }
  block(runtime, "Roof bar", {0.0f, kNetTop, kRoofStart}, kNoTurn, {2.0f * kHalfWidth + 0.2f, 0.05f, 0.05f},
        palette::kPost, std::nullopt);
}

void addBackboard(engine::Runtime& runtime) {
  // The board reaches well below the rim, so that a ball coming down the back of the hoop meets
  // its face, not its lower edge, which would knock it back up through the hoop.
  constexpr float kBottom = kRimHeight - 0.3f;
  constexpr glm::vec2 kSize{1.2f, 0.95f};
  engine::Object& board = block(runtime, "Backboard", {0.0f, kBottom + kSize.y * 0.5f, kBoardZ}, kNoTurn,
                                {kSize.x, kSize.y, 0.04f}, palette::kBoard, kBoard);
  board.getComponent<engine::MeshRenderer>()->material().shininess = 64.0f;
  // The painted border and the target square over the rim, just in front of the board.
  const auto line = [&](glm::vec2 at, glm::vec2 size) {
    engine::Object& stripe = runtime.createObject("Backboard line", &board);
    stripe.setLocalPosition({at.x, at.y, -0.022f});
    paint(stripe, engine::makeBox({size.x, size.y, 0.004f}), palette::kBoardLines, 8.0f);
  };
  const glm::vec2 h = kSize * 0.5f - 0.03f;
  line({0.0f, h.y}, {kSize.x - 0.02f, 0.04f});
  line({0.0f, -h.y}, {kSize.x - 0.02f, 0.04f});
  line({-h.x, 0.0f}, {0.04f, kSize.y - 0.02f});
  line({h.x, 0.0f}, {0.04f, kSize.y - 0.02f});
  const float squareBottom = kRimHeight + 0.02f - (kBottom + kSize.y * 0.5f);
  line({0.0f, squareBottom}, {0.5f, 0.035f});
  line({0.0f, squareBottom + 0.36f}, {0.5f, 0.035f});
  line({-0.25f, squareBottom + 0.18f}, {0.035f, 0.36f});
  line({0.25f, squareBottom + 0.18f}, {0.035f, 0.36f});
  // The board hangs from the back of the cage.
  block(runtime, "Backboard arm", {0.0f, kBottom + kSize.y * 0.5f, (kBoardZ + kLength) * 0.5f + 0.02f}, kNoTurn,
        {0.12f, 0.12f, kLength - kBoardZ + 0.02f}, palette::kPost, std::nullopt);
}

Court addHoop(engine::Runtime& runtime) {
  const glm::vec3 centre{0.0f, kRimHeight, kRimZ};
  engine::Object& rim = runtime.createObject("Rim");
  rim.setPosition(centre);
  paint(rim, engine::makeTorus(kRimRadius, kRimTube, 48, 10), palette::kRim, 64.0f);
  // The rim's solid ring: short tangent bars all the way round.
  constexpr int kBars = 24;
  const float bar = 2.0f * kRimRadius * std::tan(3.14159265f / kBars) + 0.004f;
  for (int i = 0; i < kBars; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kBars;
    engine::Object& part = runtime.createObject("Rim bar", &rim);
    part.setLocalPosition({kRimRadius * std::cos(angle), 0.0f, kRimRadius * std::sin(angle)});
    part.setLocalRotation(glm::angleAxis(-angle, glm::vec3(0, 1, 0)));
    solid(part, {2.0f * kRimTube, 2.0f * kRimTube, bar}, kRimSteel);
  }
  engine::Object& bracket =
      block(runtime, "Rim bracket", {0.0f, kRimHeight - 0.01f, (kRimZ + kRimRadius + kBoardZ) * 0.5f}, kNoTurn,
            {0.14f, 0.03f, kBoardZ - kRimZ - kRimRadius}, palette::kRim, kRimSteel);
  bracket.getComponent<engine::MeshRenderer>()->material().shininess = 64.0f;
  engine::Object& strings = runtime.createObject("Hoop net", &rim);
  paint(strings, throw_meshes::hoopNet(kRimRadius - 0.005f, 0.42f, 0.006f), palette::kHoopNet, 0.0f, 0.35f);

  // The trigger sits inside the net, below the rim: only a ball that came down through the rim
  // reaches it.
  engine::Object& area = runtime.createObject("ScoreArea");
  area.setPosition(centre - glm::vec3(0.0f, 0.2f, 0.0f));
  auto& trigger = area.addComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = {0.16f, 0.04f, 0.16f};

  engine::Object& effect = runtime.createObject("BasketEffect", &area);
  // The burst leaves from just over the rim, where it shows above the net.
  effect.setLocalPosition({0.0f, 0.25f, 0.0f});
  auto& confetti = effect.addComponent<engine::ParticleSystem>();
  confetti.burst = 60;
  confetti.duration = 0.0f;
  confetti.coneDegrees = 65.0f;
  confetti.speed = {2.0f, 3.8f};
  confetti.lifetime = {0.6f, 1.0f};
  confetti.startSize = {0.07f, 0.13f};
  confetti.endSizeScale = 0.5f;
  confetti.gravity = {0.0f, -5.0f, 0.0f};
  confetti.startColor = {1.0f, 0.85f, 0.3f, 1.0f};
  confetti.endColor = {1.0f, 0.35f, 0.6f, 0.0f};
  return {&area, &effect};
}

}  // namespace

Court build(engine::Runtime& runtime) {
  addFloor(runtime);
  addCabinet(runtime);
  addCage(runtime);
  addBackboard(runtime);
  return addHoop(runtime);
}

}  // namespace throw_court
