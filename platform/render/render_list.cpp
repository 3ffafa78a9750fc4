#include "platform/render/render_list.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace engine {
namespace {

bool visible(const Component& c) { return c.enabled() && c.object().activeInHierarchy(); }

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
  float depth(glm::vec3 p) const { return glm::dot(p - position, forward); }
};

void collectSprites(const Runtime& runtime, const CameraFrame& cam, RenderList& out) {
  runtime.forEachComponent<SpriteRenderer>([&](const SpriteRenderer& s) {
    if (!visible(s)) return;
    const glm::mat4 m = s.object().worldMatrix();
    glm::vec3 axisX, axisY;
    if (s.faceCamera) {
      const glm::vec3 scale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), 1.0f);
      axisX = cam.right * scale.x;
      axisY = cam.up * scale.y;
    } else {
      axisX = glm::vec3(m[0]);
      axisY = glm::vec3(m[1]);
    }
    const glm::vec3 centre(m[3]);
    const glm::vec2 lo = -s.pivot * s.size, hi = (1.0f - s.pivot) * s.size;
    const glm::vec3 corners[4] = {centre + axisX * lo.x + axisY * lo.y, centre + axisX * hi.x + axisY * lo.y,
                                  centre + axisX * hi.x + axisY * hi.y, centre + axisX * lo.x + axisY * hi.y};
    SpriteBatch batch;
    batch.picture = s.picture;
    batch.order = s.sortingOrder;
    batch.depth = cam.depth(centre);
    // Pictures are stored top row first; v = 0 is the top.
    glm::vec2 uv0(s.flipX ? 1.0f : 0.0f, s.flipY ? 0.0f : 1.0f);
    glm::vec2 uv1(s.flipX ? 0.0f : 1.0f, s.flipY ? 1.0f : 0.0f);
    addQuad(batch, corners, uv0, uv1, s.color);
    out.sprites.push_back(std::move(batch));
  });
}

void collectParticles(const Runtime& runtime, const CameraFrame& cam, RenderList& out) {
  runtime.forEachComponent<ParticleSystem>([&](const ParticleSystem& ps) {
    if (!visible(ps) || ps.particles().empty()) return;
    SpriteBatch batch;
    batch.picture = ps.picture;
    batch.softDisc = !ps.picture;
    batch.order = ps.sortingOrder;
    batch.depth = cam.depth(ps.object().position());
    for (const ParticleSystem::Particle& p : ps.particles()) {
      const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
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
    if (!visible(trail) || points.size() < 2 || trail.time <= 0.0f) return;
    SpriteBatch batch;
    batch.softDisc = true;
    batch.depth = cam.depth(points.back().position);
    batch.order = 0;
    // A ribbon across the view: each point gets a side vector perpendicular to the trail and to
    // the line of sight; u runs across the ribbon so the soft disc texture fades its edges.
    std::vector<glm::vec3> left, right;
    std::vector<glm::vec4> colors;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const glm::vec3 p = points[i].position;
      const glm::vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
      glm::vec3 side = glm::cross(along, p - cam.position);
      const float len = glm::length(side);
      side = len > 1e-6f ? side / len : cam.right;
      const float age = std::clamp(static_cast<float>((now - points[i].stamp) / trail.time), 0.0f, 1.0f);
      const float width = glm::mix(trail.startWidth, trail.endWidth, age);
      left.push_back(p - side * width * 0.5f);
      right.push_back(p + side * width * 0.5f);
      colors.push_back(glm::mix(trail.startColor, trail.endColor, age));
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const SpriteVertex a{left[i], {0.0f, 0.5f}, colors[i]};
      const SpriteVertex b{right[i], {1.0f, 0.5f}, colors[i]};
      const SpriteVertex c{right[i + 1], {1.0f, 0.5f}, colors[i + 1]};
      const SpriteVertex d{left[i + 1], {0.0f, 0.5f}, colors[i + 1]};
      batch.vertices.insert(batch.vertices.end(), {a, b, c, a, c, d});
    }
    out.sprites.push_back(std::move(batch));
  });
}

}  // namespace

void RenderList::clear() {
  hasCamera = false;
  opaque.clear();
  transparent.clear();
  sprites.clear();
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
  const Light defaults;
  const Light& l = light ? *light : defaults;
  out.lightDirection = light ? glm::normalize(light->object().forward()) : Light::defaultDirection();
  out.lightColor = l.color * l.intensity;
  out.ambientSky = l.ambientSky;
  out.ambientGround = l.ambientGround;
  if (!camera) return;

  runtime.forEachComponent<MeshRenderer>([&](const MeshRenderer& r) {
    if (!r.mesh || !visible(r)) return;
    const Material& m = r.material();
    glm::mat4 model = r.object().worldMatrix();
    if (r.visualScale != glm::vec3(1.0f) || r.visualOffset != glm::vec3(0.0f))
      model = glm::scale(glm::translate(model, r.visualOffset), r.visualScale);
    MeshDraw draw{r.mesh, model, m.color, m.shininess, m.emission, 0.0f};
    draw.depth = cam.depth(glm::vec3(draw.model[3]));
    (m.color.a < 0.999f ? out.transparent : out.opaque).push_back(std::move(draw));
  });
  std::stable_sort(out.transparent.begin(), out.transparent.end(),
                   [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });

  collectTrails(runtime, cam, out);
  collectSprites(runtime, cam, out);
  collectParticles(runtime, cam, out);
  std::stable_sort(out.sprites.begin(), out.sprites.end(), [](const SpriteBatch& a, const SpriteBatch& b) {
    return a.order != b.order ? a.order < b.order : a.depth > b.depth;
  });
}

}  // namespace engine
