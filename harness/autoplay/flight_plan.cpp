#include "harness/autoplay/flight_plan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "modes/flappy/flappy_script.h"
#include "platform/core/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics_world2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace autoplay {
namespace {

// How far ahead each choice is played out, in frames.
constexpr int kHorizon = 90;
// The bird is taken a little larger than it is, so that small differences between the plan and
// the real steps do not end a flight.
constexpr float kSafety = 0.025f;
// Heights above the bottom of the gap ahead at which the rule taps.
constexpr std::array<float, 3> kAims = {0.10f, 0.24f, 0.38f};

struct Flight {
  glm::vec2 at;
  float up;
};

bool overlapsRect(glm::vec2 c, float r, glm::vec2 lo, glm::vec2 hi) {
  const glm::vec2 nearest = glm::clamp(c, lo, hi);
  return glm::dot(c - nearest, c - nearest) < r * r;
}

bool crashed(const FlightView& view, glm::vec2 at) {
  const float r = view.radius + kSafety;
  if (at.y - r < view.floorTop) return true;
  for (const GapView& gap : view.gaps) {
    const glm::vec2 lo(gap.x - gap.halfWidth, gap.top), hi(gap.x + gap.halfWidth, 1e6f);
    if (overlapsRect(at, r, lo, hi)) return true;
    if (overlapsRect(at, r, {lo.x, -1e6f}, {hi.x, gap.bottom})) return true;
  }
  return false;
}

// The gap the bird is heading for: the first whose pipes it has not yet left behind.
const GapView* gapAhead(const FlightView& view, float x) {
  for (const GapView& gap : view.gaps) {
    if (gap.x + gap.halfWidth + view.radius > x) return &gap;
  }
  return nullptr;
}

// The rule: tap when the bird is about to sink below its aim over the gap ahead. Before any
// pipe shows, it holds the middle of the heights where gaps come.
bool ruleTaps(const FlightView& view, const Flight& f, float aim, float dt) {
  const GapView* gap = gapAhead(view, f.at.x);
  const float line = gap ? gap->bottom + view.radius + aim : -0.25f + aim;
  const float next = f.at.y + (f.up - view.gravity * dt) * dt;
  return next < line;
}

Flight step(const FlightView& view, Flight f, bool tap, float dt) {
  f.up -= view.gravity * dt;
  f.at += glm::vec2(view.forward, f.up) * dt;
  if (tap) f.up = view.jump;
  return f;
}

// Frames flown without a crash, up to the horizon, taking `first` now and the rule after it.
int flown(const FlightView& view, bool first, float aim, float dt) {
  Flight f{view.bird, view.upSpeed};
  bool tap = first;
  for (int frame = 0; frame < kHorizon; ++frame) {
    f = step(view, f, tap, dt);
    if (crashed(view, f.at)) return frame;
    tap = ruleTaps(view, f, aim, dt);
  }
  return kHorizon;
}

}  // namespace

bool readFlight(engine::Runtime& runtime, FlightView& out) {
  const FlappyScript* script = runtime.findFirst<FlappyScript>();
  if (!script) return false;
  const engine::Object& bird = script->object();
  // A fresh view that keeps the capacity of its list of gaps.
  std::vector<GapView> gaps = std::move(out.gaps);
  gaps.clear();
  out = FlightView{};
  out.gaps = std::move(gaps);
  out.bird = {bird.position().x, bird.position().y};
  out.jump = script->VelocityPerJump;
  out.forward = script->XSpeed;
  const engine::PhysicsWorld2D& world = engine::PhysicsWorld2D::of(runtime);
  if (const auto* body = bird.getComponent<engine::Rigidbody2D>()) {
    out.upSpeed = body->velocity().y;
    out.gravity = -world.gravity().y * body->gravityScale;
  }
  if (const auto* circle = bird.getComponent<engine::CircleCollider2D>()) out.radius = circle->radius;
  runtime.forEachObject([&](const engine::Object& o) {
    if (!o.activeInHierarchy()) return;
    if (o.compareTag("Floor")) {
      if (const auto* box = o.getComponent<engine::BoxCollider2D>())
        out.floorTop = o.position().y + box->offset.y + box->size.y * 0.5f;
      return;
    }
    if (!o.compareTag("Pipeblank") || !o.parent()) return;
    const auto* zone = o.getComponent<engine::BoxCollider2D>();
    if (!zone) return;
    GapView gap;
    gap.x = o.position().x;
    gap.bottom = o.position().y - zone->size.y * 0.5f;
    gap.top = o.position().y + zone->size.y * 0.5f;
    for (const engine::Object* part : o.parent()->children()) {
      if (const auto* pipe = part->compareTag("Pipe") ? part->getComponent<engine::BoxCollider2D>() : nullptr)
        gap.halfWidth = std::max(gap.halfWidth, pipe->size.x * 0.5f);
    }
    out.gaps.push_back(gap);
  });
  std::sort(out.gaps.begin(), out.gaps.end(), [](const GapView& a, const GapView& b) { return a.x < b.x; });
  return true;
}

bool shouldTap(const FlightView& view, float frameTime) {
  const Flight now{view.bird, view.upSpeed};
  const bool preferred = ruleTaps(view, now, kAims[1], frameTime);
  bool choice = preferred;
  int best = -1;
  for (const float aim : kAims) {
    for (const bool first : {preferred, !preferred}) {
      const int frames = flown(view, first, aim, frameTime);
      if (frames > best) {
        best = frames;
        choice = first;
      }
      if (best == kHorizon) return choice;
    }
  }
  return choice;
}

}  // namespace autoplay
