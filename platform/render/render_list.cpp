/*
 * Flattens the scene into one RenderList per frame. collectRenderList empties the list, copies the
 * camera and light values into it, and stops there when no camera is found. Otherwise MeshWalk
 * descends the object tree and adds mesh draws, while trails, sprites and particles become batches
 * of world-space triangles. Depths along the camera's forward axis then order the transparent
 * meshes and the batches. Vertex buffers circulate: clear() moves them to the spares and
 * newBatch() hands them out again.
 */
#include "platform/render/render_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/runtime.h"
#include "platform/core/sort_in_place.h"
#include "platform/render/camera.h"
#include "platform/render/child_bounds.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace engine {
namespace {

// MeshWalk does not use this: it stops at an inactive object on the way down, so it needs only the
// object's own flag.
bool visible(const Component& c) { return c.enabled() && c.object().activeInHierarchy(); }

// The corners go round the rectangle, with uv0 at corner 0 and uv1 at corner 2. The two triangles
// share the diagonal from 0 to 2, which makes six vertices a quad.
void addQuad(SpriteBatch& batch, const glm::vec3 corners[4], glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color) {
  const SpriteVertex a{corners[0], {uv0.x, uv0.y}, color};
  const SpriteVertex b{corners[1], {uv1.x, uv0.y}, color};
  const SpriteVertex c{corners[2], {uv1.x, uv1.y}, color};
  const SpriteVertex d{corners[3], {uv0.x, uv1.y}, color};
  batch.vertices.insert(batch.vertices.end(), {a, b, c, a, c, d});
}

struct CameraFrame {
  glm::vec3 position;
  glm::vec3 forward;
  glm::vec3 right;
  glm::vec3 up;
  // A distance in world units only while `forward` has length 1, which is why collectRenderList
  // normalizes it. From the origin facing +z, the point (3, 0, 5) has depth 5.
  float depth(glm::vec3 p) const { return glm::dot(p - position, forward); }
};

// The camera's view volume as six planes whose normals point inwards, the distances to them in
// world units.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& clip) {
    // Rows of the clip matrix: a point is inside while -w <= x, y, z <= w.
    const glm::mat4 rows = glm::transpose(clip);
    // Each inequality becomes one plane: -w <= x means (row 3 + row 0) · p >= 0, and x <= w means
    // (row 3 - row 0) · p >= 0.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // Dividing all four components by the normal's length turns the plane test into a distance, so
    // that outside() can compare it with a radius.
    for (glm::vec4& plane : planes_) plane /= glm::length(glm::vec3(plane));
  }

  // The same planes for points given in the space of `frame` (a world matrix).
  Frustum seenFrom(const glm::mat4& frame) const {
    Frustum local = *this;
    const glm::mat4 turn = glm::transpose(frame);
    // plane · (frame * p) equals (transpose(frame) * plane) · p, so no inverse is needed. The
    // planes are not normalized again: the results stay world distances, and radii passed to
    // outside() must be in world units even though the centres are local.
    for (glm::vec4& plane : local.planes_) plane = turn * plane;
    return local;
  }

  // Tests first the plane that put the last sphere out (`hint`), since neighbours tend to lie
  // beyond the same one.
  bool outside(glm::vec3 centre, float radius, int& hint) const {
    // Starts at `hint` and wraps round, so all six planes are tested before a sphere counts as
    // inside. A sphere near a corner of the view can be beyond no single plane and still be out of
    // sight; it is kept, which costs a draw but never loses an object.
    for (int i = 0; i < 6; ++i) {
      const int k = (hint + i) % 6;
      const glm::vec4& plane = planes_[static_cast<std::size_t>(k)];
      if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) {
        hint = k;
        return true;
      }
    }
    return false;
  }

 private:
  std::array<glm::vec4, 6> planes_;
};

// The most the matrix lengthens any vector, from above: the largest row sum of its Gram matrix
// bounds the square (exact for frames that are only turned and scaled).
float stretchOf(const glm::mat4& m) {
  const glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
  float largest = 0.0f;
  for (const glm::vec3& a : axes) {
    // Axes scaled by 2, 3 and 1 without shear give the sums 4, 9 and 1, hence a stretch of 3. With
    // shear the result may be too large, which only makes the culling more cautious.
    largest = std::max(
        largest, std::abs(glm::dot(a, axes[0])) + std::abs(glm::dot(a, axes[1])) + std::abs(glm::dot(a, axes[2])));
  }
  return std::sqrt(largest);
}

// The mesh renderers of the scene tree, walked from its roots: each object's world transform is
// worked out once, and only when something drawn needs it; inactive branches and the children
// that their parent's ChildBounds puts out of view are not entered.
class MeshWalk {
 public:
  MeshWalk(const CameraFrame& cam, const Frustum& frustum, RenderList& out) : cam_(cam), frustum_(frustum), out_(out) {}

  void visitRoots(const Runtime& runtime) {
    for (const Object* root : runtime.roots()) visit(*root, nullptr);
  }

 private:
  // Lives in the stack frame of visit() and points at its caller's node, so it is valid only
  // during the recursion. The matrix is cached in mutable members because children hold their
  // parent as const.
  struct Node {
    const Object& object;
    const Node* parent;
    mutable bool ready = false;
    mutable glm::mat4 world{1.0f};

    // The same product as Object::worldMatrix, parent first.
    const glm::mat4& worldMatrix() const {
      if (!ready) {
        // Asking the parent fills its cache too, so siblings share one computation of every matrix
        // above them.
        world = parent ? parent->worldMatrix() * object.localMatrix() : object.localMatrix();
        ready = true;
      }
      return world;
    }
  };

  void visit(const Object& object, const Node* parent) {
    if (!object.activeSelf() || object.removalPending()) return;
    const Node node{object, parent};
    const ChildBounds* bounds = nullptr;
    for (const auto& owned : object.components()) {
      const Component& c = *owned;
      // An exact type match, which makes the cast below valid; a class derived from MeshRenderer
      // would not be picked up here.
      if (typeid(c) == typeid(MeshRenderer)) {
        add(static_cast<const MeshRenderer&>(c), node);
      } else if (typeid(c) == typeid(ChildBounds) && c.enabled()) {
        // With several enabled ChildBounds on one object, the last one counts.
        bounds = static_cast<const ChildBounds*>(&c);
      }
    }
    if (object.children().empty()) return;
    if (!bounds) {
      for (const Object* child : object.children()) visit(*child, &node);
      return;
    }
    const glm::mat4& world = node.worldMatrix();
    // The radius is local but the planes measure world distances, so it is stretched by the world
    // matrix first. A local radius of 2 under a uniform scale of 3 reaches 6.
    const float reach = bounds->radius * stretchOf(world);
    const Frustum local = frustum_.seenFrom(world);
    int hint = 0;
    for (const ChildBounds::Place& place : bounds->places()) {
      // A rejected child takes its whole subtree with it, so the sphere has to cover everything
      // drawn below that child. The object's own mesh was added above without any test.
      if (!local.outside(place.position, reach * place.scale, hint)) visit(*place.child, &node);
    }
  }

  void add(const MeshRenderer& r, const Node& node) {
    if (!r.mesh || !r.enabled()) return;
    const Material& m = r.material();
    glm::mat4 model = node.worldMatrix();
    // The scale acts on the mesh before the offset, so the offset itself is not scaled: with scale
    // 2 and offset y = 1, a vertex at y = 1 ends at y = 3 in the object's space.
    if (r.visualScale != glm::vec3(1.0f) || r.visualOffset != glm::vec3(0.0f))
      model = glm::scale(glm::translate(model, r.visualOffset), r.visualScale);
    MeshDraw draw{r.mesh, model, m.color, m.shininess, m.emission, 0.0f, m.pattern};
    // Measured at the model's origin, visual offset included. It sorts the transparent list;
    // opaque meshes stay in tree order.
    draw.depth = cam_.depth(glm::vec3(draw.model[3]));
    (m.color.a < 0.999f ? out_.transparent : out_.opaque).push_back(std::move(draw));
  }

  const CameraFrame& cam_;
  const Frustum& frustum_;
  RenderList& out_;
};

void collectSprites(const Runtime& runtime, const CameraFrame& cam, RenderList& out) {
  runtime.forEachComponent<SpriteRenderer>([&](const SpriteRenderer& s) {
    if (!visible(s)) return;
    const glm::mat4 m = s.object().worldMatrix();
    glm::vec3 axisX, axisY;
    if (s.faceCamera) {
      // Only the lengths of the matrix columns are used, so the object's scale survives while its
      // rotation gives way to the camera's axes.
      const glm::vec3 scale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), 1.0f);
      axisX = cam.right * scale.x;
      axisY = cam.up * scale.y;
    } else {
      axisX = glm::vec3(m[0]);
      axisY = glm::vec3(m[1]);
    }
    const glm::vec3 centre(m[3]);
    // The pivot is the point of the rectangle that lies on the object's position: size (2, 1) with
    // pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    const glm::vec2 lo = -s.pivot * s.size, hi = (1.0f - s.pivot) * s.size;
    const glm::vec3 corners[4] = {centre + axisX * lo.x + axisY * lo.y, centre + axisX * hi.x + axisY * lo.y,
                                  centre + axisX * hi.x + axisY * hi.y, centre + axisX * lo.x + axisY * hi.y};
    SpriteBatch batch = out.newBatch(6);
    batch.picture = s.picture;
    batch.order = s.sortingOrder;
    batch.depth = cam.depth(centre);
    // Pictures are stored top row first; v = 0 is the top.
    glm::vec2 uv0(s.flipX ? 1.0f : 0.0f, s.flipY ? 0.0f : 1.0f);
    // uv0 goes to the lower left corner, so an unflipped sprite has v = 1 there and v = 0 at the
    // top. A flip swaps the two values of one axis.
    glm::vec2 uv1(s.flipX ? 0.0f : 1.0f, s.flipY ? 1.0f : 0.0f);
    addQuad(batch, corners, uv0, uv1, s.color);
    out.sprites.push_back(std::move(batch));
  });
}

void collectParticles(const Runtime& runtime, const CameraFrame& cam, RenderList& out) {
  runtime.forEachComponent<ParticleSystem>([&](const ParticleSystem& ps) {
    if (!visible(ps) || ps.particles().empty()) return;
    SpriteBatch batch = out.newBatch(6 * ps.particles().size());
    batch.picture = ps.picture;
    batch.softDisc = !ps.picture;
    batch.order = ps.sortingOrder;
    // The whole system sorts as one batch by its object's position; particles within it keep their
    // stored order.
    batch.depth = cam.depth(ps.object().position());
    for (const ParticleSystem::Particle& p : ps.particles()) {
      const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
      // Size 0.4 with an end scale of 0.5 gives a half width of 0.4 * 0.75 * 0.5 = 0.15 at half
      // the lifetime.
      const float half = p.size * (1.0f + (ps.endSizeScale - 1.0f) * t) * 0.5f;
      const glm::vec4 color = glm::mix(ps.startColor, ps.endColor, t);
      const glm::vec3 r = cam.right * half, u = cam.up * half;
      const glm::vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
      addQuad(batch, corners, {0.0f, 1.0f}, {1.0f, 0.0f}, color);
    }
    out.sprites.push_back(std::move(batch));
  });
}

void collectTrails(Runtime& runtime, const CameraFrame& cam, RenderList& out) {
  const double now = runtime.time().time();
  runtime.forEachComponent<TrailRenderer>([&](const TrailRenderer& trail) {
    const auto& points = trail.points();
    // One point makes no segment, and the age below is divided by `time`, so it must be above
    // zero.
    if (!visible(trail) || points.size() < 2 || trail.time <= 0.0f) return;
    SpriteBatch batch = out.newBatch(6 * (points.size() - 1));
    batch.softDisc = true;
    batch.depth = cam.depth(points.back().position);
    batch.order = 0;
    // A ribbon across the view: each point gets a side vector perpendicular to the trail and to
    // the line of sight; u runs across the ribbon so the soft disc texture fades its edges.
    struct Edge {
      glm::vec3 left, right;
      glm::vec4 color;
    };
    const auto edge = [&](std::size_t i) {
      const glm::vec3 p = points[i].position;
      // Taken between the neighbours on both sides, which smooths the bends; at either end the
      // point itself stands in for the missing neighbour.
      const glm::vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
      glm::vec3 side = glm::cross(along, p - cam.position);
      const float len = glm::length(side);
      // The cross product vanishes when the trail runs straight along the line of sight or its
      // points coincide; the camera's right axis then avoids a division by zero.
      side = len > 1e-6f ? side / len : cam.right;
      const float age = std::clamp(static_cast<float>((now - points[i].stamp) / trail.time), 0.0f, 1.0f);
      const float width = glm::mix(trail.startWidth, trail.endWidth, age);
      return Edge{p - side * width * 0.5f, p + side * width * 0.5f, glm::mix(trail.startColor, trail.endColor, age)};
    };
    Edge from = edge(0);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const Edge to = edge(i + 1);
      const SpriteVertex a{from.left, {0.0f, 0.5f}, from.color};
      const SpriteVertex b{from.right, {1.0f, 0.5f}, from.color};
      const SpriteVertex c{to.right, {1.0f, 0.5f}, to.color};
      const SpriteVertex d{to.left, {0.0f, 0.5f}, to.color};
      batch.vertices.insert(batch.vertices.end(), {a, b, c, a, c, d});
      // Neighbouring segments share the same edge, so the ribbon has no gaps and each edge is
      // worked out once.
      from = to;
    }
    out.sprites.push_back(std::move(batch));
  });
}

}  // namespace

// Resets only the camera flag and the three lists; the remaining fields keep their values until
// they are written again.
void RenderList::clear() {
  hasCamera = false;
  opaque.clear();
  transparent.clear();
  for (SpriteBatch& batch : sprites) {
    batch.vertices.clear();
    spareVertices_.push_back(std::move(batch.vertices));
  }
  sprites.clear();
}

// Compares exactly, without tolerance, and pictures by pointer rather than by pixels. The spare
// buffers are left out since they draw nothing.
bool RenderList::drawsSameAs(const RenderList& o) const {
  return hasCamera == o.hasCamera && view == o.view && projection == o.projection &&
         cameraPosition == o.cameraPosition && cameraForward == o.cameraForward && backgroundTop == o.backgroundTop &&
         backgroundBottom == o.backgroundBottom && fogStart == o.fogStart && fogEnd == o.fogEnd &&
         lightDirection == o.lightDirection && lightColor == o.lightColor && ambientSky == o.ambientSky &&
         ambientGround == o.ambientGround && opaque == o.opaque && transparent == o.transparent && sprites == o.sprites;
}

// `o` must be a different list, because this one is cleared before the batches of `o` are read.
void RenderList::copyDrawnFrom(const RenderList& o) {
  // The batches' vertex buffers go back to the spares and come out again, so that a steady
  // frame allocates nothing however the number of batches moves.
  clear();
  for (const SpriteBatch& b : o.sprites) {
    SpriteBatch copy = newBatch(b.vertices.size());
    copy.picture = b.picture;
    copy.softDisc = b.softDisc;
    copy.order = b.order;
    copy.depth = b.depth;
    copy.vertices.assign(b.vertices.begin(), b.vertices.end());
    sprites.push_back(std::move(copy));
  }
  hasCamera = o.hasCamera;
  view = o.view;
  projection = o.projection;
  cameraPosition = o.cameraPosition;
  cameraForward = o.cameraForward;
  backgroundTop = o.backgroundTop;
  backgroundBottom = o.backgroundBottom;
  fogStart = o.fogStart;
  fogEnd = o.fogEnd;
  lightDirection = o.lightDirection;
  lightColor = o.lightColor;
  ambientSky = o.ambientSky;
  ambientGround = o.ambientGround;
  opaque = o.opaque;
  transparent = o.transparent;
}

SpriteBatch RenderList::newBatch(std::size_t vertices) {
  SpriteBatch batch;
  if (spareVertices_.empty()) return batch;
  // Best fit: the smallest spare buffer with capacity enough, else the largest, which grows least.
  auto pick = spareVertices_.begin();
  for (auto it = spareVertices_.begin(); it != spareVertices_.end(); ++it) {
    const bool fits = it->capacity() >= vertices, picked = pick->capacity() >= vertices;
    // With spare capacities 6, 48 and 24, a request for 12 moves from 6 to 48 and settles on 24,
    // while a request for 100 takes 48.
    if (fits ? !picked || it->capacity() < pick->capacity() : !picked && it->capacity() > pick->capacity()) pick = it;
  }
  batch.vertices = std::move(*pick);
  *pick = std::move(spareVertices_.back());
  // The last spare has filled the gap, so removal shifts nothing; the order of the spares carries
  // no meaning.
  spareVertices_.pop_back();
  return batch;
}

void collectRenderList(Runtime& runtime, RenderList& out) {
  out.clear();
  const Camera* camera = runtime.findFirst<Camera>();
  CameraFrame cam{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  if (camera) {
    const Object& o = camera->object();
    out.hasCamera = true;
    out.view = camera->view();
    out.projection = camera->projection();
    out.cameraPosition = o.position();
    out.cameraForward = glm::normalize(o.forward());
    out.backgroundTop = camera->backgroundTop;
    out.backgroundBottom = camera->backgroundBottom;
    out.fogStart = camera->fogStart;
    out.fogEnd = camera->fogEnd;
    cam = {out.cameraPosition, out.cameraForward, glm::normalize(o.right()), glm::normalize(o.up())};
  }
  const Light* light = runtime.findFirst<Light>();
  // A scene without a light is lit by the field values of a default Light.
  const Light defaults;
  const Light& l = light ? *light : defaults;
  out.lightDirection = light ? glm::normalize(light->object().forward()) : Light::defaultDirection();
  out.lightColor = l.color * l.intensity;
  out.ambientSky = l.ambientSky;
  out.ambientGround = l.ambientGround;
  if (!camera) return;

  // Projection times view takes world points to clip space, so the planes come out in world space.
  const Frustum frustum(out.projection * out.view);
  MeshWalk(cam, frustum, out).visitRoots(runtime);
  sortStableInPlace(out.transparent.begin(), out.transparent.end(),
                    [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });

  // Trails, sprites, particles: this order decides which draws first when both sorting order and
  // depth are equal, as the sort below is stable.
  collectTrails(runtime, cam, out);
  collectSprites(runtime, cam, out);
  collectParticles(runtime, cam, out);
  // Batches with (order, depth) of (0, 5), (1, 20) and (0, 9) draw as (0, 9), (0, 5), (1, 20).
  sortStableInPlace(out.sprites.begin(), out.sprites.end(), [](const SpriteBatch& a, const SpriteBatch& b) {
    return a.order != b.order ? a.order < b.order : a.depth > b.depth;
  });
}

}  // namespace engine
