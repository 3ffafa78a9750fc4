/*
 * Turns the scene's tower and ball into plain angles and heights. Each read looks up both,
 * measures the ball in the tower's own frame, then walks the tower's children for the rings at and
 * under the ball. Mesh extents and ring layouts are cached on first sight, so a later read mostly
 * compares heights. The view's ring pointer leads into the ring cache and holds until a read that
 * finds another tower or runtime serial clears it.
 */
#include "harness/autoplay/tower_view.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "helix/helix_manager.h"
#include "helix/segment_materials.h"
#include "platform/core/runtime.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace autoplay {
namespace {

float angleOf(glm::vec3 v) { return glm::degrees(std::atan2(v.z, v.x)); }

// Takes a copy, since sorting must not reorder the caller's arcs. Each arc is paired with the next
// by centre, and the last with the first one turn on: centres 0 and 180 with halves of 60 give
// gaps centred at 90 and 270, each 30 to a side. Slits of one degree or less are dropped as seams.
std::vector<Opening> gapsOf(std::vector<Arc> arcs) {
  std::sort(arcs.begin(), arcs.end(), [](const Arc& a, const Arc& b) { return a.center < b.center; });
  std::vector<Opening> gaps;
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const Arc& a = arcs[i];
    const Arc& b = arcs[(i + 1) % arcs.size()];
    const float start = a.center + a.half;
    float end = b.center - b.half;
    if (i + 1 == arcs.size()) end += 360.0f;
    if (end - start > 1.0f) gaps.push_back({(start + end) * 0.5f, (end - start) * 0.5f});
  }
  return gaps;
}

}  // namespace

const TowerReader::MeshSpan& TowerReader::spanOf(const engine::MeshPtr& mesh) {
  auto [it, made] = spans_.try_emplace(mesh.get());
  if (made && mesh && !mesh->positions.empty()) {
    float lowAngle = 180.0f, highAngle = -180.0f;
    it->second.low = it->second.high = mesh->positions.front().y;
    for (const glm::vec3& p : mesh->positions) {
      it->second.low = std::min(it->second.low, p.y);
      it->second.high = std::max(it->second.high, p.y);
      // A vertex on the axis has no direction; its angle would come out arbitrary and could widen
      // the span.
      if (p.x * p.x + p.z * p.z < 1e-8f) continue;
      lowAngle = std::min(lowAngle, angleOf(p));
      highAngle = std::max(highAngle, angleOf(p));
    }
    it->second.center = (lowAngle + highAngle) * 0.5f;
    // With every vertex on the axis the limits stay at 180 and -180, and the half would be -180.
    it->second.half = std::max(0.0f, (highAngle - lowAngle) * 0.5f);
  }
  return it->second;
}

const RingView* TowerReader::ringOf(const engine::Object& tower, const engine::Object& ring) {
  auto [it, made] = rings_.try_emplace(ring.handle());
  RingView& view = it->second;
  if (made) {
    // Rings stay fixed in the tower, so their layout and gaps are read once.
    const glm::quat towerTurn = glm::inverse(tower.rotation());
    for (const engine::Object* segment : ring.children()) {
      const auto* renderer = segment->getComponent<engine::MeshRenderer>();
      if (!renderer || !segment->getComponent<engine::Collider>()) continue;
      const MeshSpan& span = spanOf(renderer->mesh);
      // Undoing the tower's turn keeps the cached arcs valid while it spins. An axis at 90 degrees
      // with a mesh spanning 0 to 30 gives an arc centred at 105, half 15.
      const glm::vec3 axis = towerTurn * (segment->rotation() * glm::vec3(1.0f, 0.0f, 0.0f));
      view.arcs.push_back(
          {angleOf(axis) + span.center, span.half, renderer->material().name == segment_materials::kUnsafe});
      view.top = std::max(view.top, span.high);
      view.bottom = std::min(view.bottom, span.low);
    }
    view.gaps = gapsOf(view.arcs);
  }
  return view.arcs.empty() ? nullptr : &view;
}

bool TowerReader::read(engine::Runtime& runtime, TowerView& view) {
  const auto* builder = runtime.findFirst<HelixManager>();
  engine::Object* ball = runtime.findWithTag("Player");
  if (!builder || !ball) return false;
  const engine::Object& tower = builder->object();
  if (tower.handle() != tower_ || runtime.serial() != towerSerial_) {
    rings_.clear();
    tower_ = tower.handle();
    towerSerial_ = runtime.serial();
  }

  const auto* sphere = ball->getComponent<engine::SphereCollider>();
  const float radius = sphere ? sphere->radius : 0.0f;
  const glm::vec3 local = glm::inverse(tower.rotation()) * (ball->position() - tower.position());
  // Kept above the radius so that the division and asin below stay defined even with the ball on
  // the axis. Radius 1 at distance 2 gives a half angle of 30 degrees.
  const float distance = std::max(std::sqrt(local.x * local.x + local.z * local.z), radius + 1e-3f);
  view.ballAngle = angleOf(local);
  view.ballHalfAngle = glm::degrees(std::asin(std::min(radius / distance, 1.0f)));
  view.ballBottom = ball->position().y - radius;
  view.ballTop = ball->position().y + radius;
  const auto* body = ball->getComponent<engine::Rigidbody>();
  view.ballVelocityY = body ? body->velocity().y : 0.0f;
  view.withinRing = false;
  view.below = nullptr;

  float bestTop = -INFINITY;
  for (const engine::Object* child : tower.children()) {
    if (child->removalPending() || !child->activeInHierarchy()) continue;
    const RingView* ring = ringOf(tower, *child);
    if (!ring) continue;
    const float height = child->position().y;
    const float top = height + ring->top;
    const float bottom = height + ring->bottom;
    // A ball resting exactly on a top face counts as above that ring, not within it.
    if (view.ballBottom < top && view.ballTop > bottom) view.withinRing = true;
    if (top <= view.ballBottom && top > bestTop) {
      bestTop = top;
      view.below = ring;
      view.belowTop = top;
    }
  }
  return true;
}

}  // namespace autoplay
