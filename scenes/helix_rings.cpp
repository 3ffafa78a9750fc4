#include "scenes/helix_rings.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "helix/ring.h"
#include "helix/segment_materials.h"
#include "platform/core/runtime.h"
#include "platform/physics3d/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace helix_rings {
namespace {

// Neighbouring slots of one kind make one segment of up to this many slots: fewer objects per
// ring, while each segment's hull stays true to its slab (a hull of an arc up to 90 degrees only
// fills in the inner curve, which the pole covers).
constexpr int kMaxSlotsPerSegment = 3;

// The slab of a segment `slots` slots wide, centred on +X; segments of one width share it and
// are turned into their places.
const engine::MeshPtr& segmentMesh(int slots) {
  static const std::array<engine::MeshPtr, kMaxSlotsPerSegment> meshes = [] {
    std::array<engine::MeshPtr, kMaxSlotsPerSegment> made;
    for (int n = 1; n <= kMaxSlotsPerSegment; ++n) {
      const float sweep = kSlotDegrees * static_cast<float>(n);
      made[static_cast<std::size_t>(n - 1)] =
          engine::makeRingSector(kInnerRadius, kOuterRadius, kThickness, -sweep * 0.5f, sweep, 0.05f);
    }
    return made;
  }();
  return meshes[static_cast<std::size_t>(slots - 1)];
}

// The collision shape of such a segment: the corners of its slab at a few angles per slot,
// enough for a hull that follows the arcs to within a hundredth of a unit.
const engine::MeshPtr& segmentHull(int slots) {
  static const std::array<engine::MeshPtr, kMaxSlotsPerSegment> hulls = [] {
    std::array<engine::MeshPtr, kMaxSlotsPerSegment> made;
    for (int n = 1; n <= kMaxSlotsPerSegment; ++n) {
      auto hull = std::make_shared<engine::Mesh>();
      const float sweep = kSlotDegrees * static_cast<float>(n);
      const int steps = 3 * n;
      for (int i = 0; i <= steps; ++i) {
        const float degrees = -sweep * 0.5f + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
        for (float r : {kInnerRadius, kOuterRadius}) {
          for (float y : {-kThickness * 0.5f, kThickness * 0.5f}) hull->positions.push_back({r * c, y, r * s});
        }
      }
      made[static_cast<std::size_t>(n - 1)] = hull;
    }
    return made;
  }();
  return hulls[static_cast<std::size_t>(slots - 1)];
}

engine::Material material(const char* name, glm::vec4 color, float shininess,
                          engine::SurfacePattern pattern = engine::SurfacePattern::Plain) {
  engine::Material m;
  m.name = name;
  m.color = color;
  m.shininess = shininess;
  m.pattern = pattern;
  return m;
}

// A ring from its layout, one character per slot from slot 0: 'S' safe, 'X' hazard, 'L' last
// ring, '.' gap.
engine::Template ring(std::string name, const char* layout, bool passable, const Colors& colors) {
  return engine::Template(name, [layout, passable, colors](engine::Object& root) {
    engine::Runtime& runtime = root.runtime();
    for (int first = 0; first < kSlots;) {
      const char kind = layout[first];
      int slots = 1;
      while (first + slots < kSlots && slots < kMaxSlotsPerSegment && layout[first + slots] == kind) ++slots;
      if (kind != '.') {
        engine::Object& segment = runtime.createObject(
            "Segment " + std::to_string(first) + (slots > 1 ? "-" + std::to_string(first + slots - 1) : ""), &root);
        // A turn about +Y by -a carries +X to the angle a, from +X towards +Z.
        const float middle = kSlotDegrees * (static_cast<float>(first) + static_cast<float>(slots - 1) * 0.5f);
        segment.setLocalRotation(glm::angleAxis(glm::radians(-middle), glm::vec3(0.0f, 1.0f, 0.0f)));
        auto& renderer = segment.addComponent<engine::MeshRenderer>();
        renderer.mesh = segmentMesh(slots);
        if (kind == 'X') {
          renderer.setMaterial(
              material(segment_materials::kUnsafe, colors.hazard, 48.0f, engine::SurfacePattern::Stripes));
        } else if (kind == 'L') {
          renderer.setMaterial(
              material(segment_materials::kLastRing, colors.last, 64.0f, engine::SurfacePattern::Circles));
        } else {
          renderer.setMaterial(material(segment_materials::kSafe, colors.safe, 24.0f));
        }
        auto& collider = segment.addComponent<engine::MeshCollider>();
        collider.mesh = segmentHull(slots);
        // The ball only ever bounces straight up; nothing should drag it sideways.
        collider.friction = 0.0f;
      }
      first += slots;
    }
    if (passable) root.addComponent<Ring>();
  });
}

glm::vec3 hsv(float hueDegrees, float saturation, float value) {
  const float h = std::fmod(hueDegrees, 360.0f) / 60.0f;
  const float c = value * saturation;
  const float x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
  glm::vec3 rgb = h < 1   ? glm::vec3(c, x, 0)
                  : h < 2 ? glm::vec3(x, c, 0)
                  : h < 3 ? glm::vec3(0, c, x)
                  : h < 4 ? glm::vec3(0, x, c)
                  : h < 5 ? glm::vec3(x, 0, c)
                          : glm::vec3(c, 0, x);
  return rgb + glm::vec3(value - c);
}

float toLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float toSrgb(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f; }

// The colour, mixed with white in linear light until its relative luminance is at least
// `minimum`. At one saturation and value the blues are far darker than every other hue.
glm::vec3 atLeastAsLight(glm::vec3 srgb, float minimum) {
  const glm::vec3 linear(toLinear(srgb.r), toLinear(srgb.g), toLinear(srgb.b));
  const float luminance = glm::dot(linear, glm::vec3(0.2126f, 0.7152f, 0.0722f));
  if (luminance >= minimum) return srgb;
  const glm::vec3 lifted = glm::mix(linear, glm::vec3(1.0f), (minimum - luminance) / (1.0f - luminance));
  return {toSrgb(lifted.r), toSrgb(lifted.g), toSrgb(lifted.b)};
}

}  // namespace

Colors colorsForLevel(std::int64_t level) {
  // 47 degrees a level walks the whole wheel without repeating soon; 64-bit so any level works.
  const auto step = static_cast<float>(((level % 360) * 47 % 360 + 360) % 360);
  // Safe colours no darker than L* 58 stay well clear of the hazards' dark red and black
  // stripes (L* below 20) for every viewer, the colour-blind included.
  const glm::vec3 safe = atLeastAsLight(hsv(step + 190.0f, 0.62f, 0.98f), 0.26f);
  return {glm::vec4(safe, 1.0f), {0.34f, 0.06f, 0.08f, 1.0f}, {0.96f, 0.66f, 0.14f, 1.0f}};
}

std::vector<engine::Template> towerTemplates(const Colors& colors) {
  // The ball falls at 270 degrees (slot 9): the first ring's gap is a quarter turn away.
  return {
      ring("FirstRing", "..SSSSSSSSSS", true, colors), ring("RingA", "SSSS..SSXSSS", true, colors),
      ring("RingB", "XSSSSSSX..SS", true, colors),     ring("RingC", "SS...SXSSXXS", true, colors),
      ring("RingD", "..SXXSSSSXXS", true, colors),     ring("LastRing", "LLLLLLLLLLLL", false, colors),
  };
}

engine::Template wholeRing(const Colors& colors) { return ring("WholeRing", "SSSSSSSSSSSS", true, colors); }

}  // namespace helix_rings
