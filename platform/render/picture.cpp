/*
 * Computes white pictures whose shape lies in the alpha channel alone. Each maker starts from a
 * blank square, measures every pixel's centre in a space from -1 to 1, turns the distance to the
 * shape's edge into alpha, and then shares the picture as const. The splat takes its layout from a
 * seeded generator, so equal seeds give equal pictures.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Picture blank(int size) {
  Picture p;
  // At least one pixel, so the makers never divide by a zero half-width.
  p.width = p.height = std::max(size, 1);
  p.rgba.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4, 0);
  return p;
}

// A small deterministic generator, so a picture looks the same in every run.
std::uint32_t nextRandom(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

float unitRandom(std::uint32_t& state) { return static_cast<float>(nextRandom(state) % 10000u) / 10000.0f; }

}  // namespace

void Picture::set(int x, int y, glm::vec4 color) {
  // Pixels outside the picture are ignored.
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  rgba[i] = toByte(color.r);
  rgba[i + 1] = toByte(color.g);
  rgba[i + 2] = toByte(color.b);
  rgba[i + 3] = toByte(color.a);
}

PicturePtr makeDiscPicture(int size, float softness) {
  Picture p = blank(size);
  const float r = static_cast<float>(p.width) * 0.5f;
  // The fade is at least one pixel wide, as a pixel measures 1 / r in this space; this also keeps
  // the division below from hitting zero.
  const float edge = std::max(softness, 1.0f / r);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - r) / r;
      const float dy = (static_cast<float>(y) + 0.5f - r) / r;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp((1.0f - d) / edge, 0.0f, 1.0f);
      // Smoothstep eases both ends of the fade. With softness 0.5, a distance of 0.875 gives a =
      // 0.25 and an alpha of about 0.16.
      p.set(x, y, {1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a)});
    }
  }
  return std::make_shared<const Picture>(std::move(p));
}

PicturePtr makeSplatPicture(int size, std::uint32_t seed) {
  Picture p = blank(size);
  std::uint32_t state = seed * 2654435761u + 12345u;
  // The shift generator would stay at 0 forever.
  if (state == 0) state = 1;
  struct Blob {
    glm::vec2 centre;
    float radius;
  };
  std::vector<Blob> blobs{{{0.0f, 0.0f}, 0.5f}};
  // Lobes around the rim make the blob irregular; droplets sit a little further out.
  for (int i = 0; i < 7; ++i) {
    // The order of the draws (angle, distance, radius) is part of the result; changing it changes
    // the picture for a given seed.
    const float angle = unitRandom(state) * 6.2831853f;
    const float dist = 0.25f + unitRandom(state) * 0.15f;
    blobs.push_back({{std::cos(angle) * dist, std::sin(angle) * dist}, 0.16f + unitRandom(state) * 0.12f});
  }
  for (int i = 0; i < 5; ++i) {
    const float angle = unitRandom(state) * 6.2831853f;
    const float dist = 0.62f + unitRandom(state) * 0.25f;
    blobs.push_back({{std::cos(angle) * dist, std::sin(angle) * dist}, 0.04f + unitRandom(state) * 0.05f});
  }
  const float half = static_cast<float>(p.width) * 0.5f;
  const float pixel = 1.0f / half;
  // The farthest droplet reaches below 0.87 + 0.09 = 0.96, which shrinks to about 0.77.
  constexpr float kLayout = 0.8f;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      // Picture space -1..1; the layout is shrunk a little so the droplets stay inside.
      const glm::vec2 q((static_cast<float>(x) + 0.5f - half) / half, (static_cast<float>(y) + 0.5f - half) / half);
      float field = 0.0f;
      for (const Blob& b : blobs) {
        // Signed distance to the blob's edge, negative inside. Alpha is 0.5 on the edge and
        // reaches 1 or 0 one pixel to either side; taking the maximum merges the blobs.
        const float d = glm::length(q - b.centre * kLayout) - b.radius * kLayout;
        field = std::max(field, std::clamp(-d / (2.0f * pixel) + 0.5f, 0.0f, 1.0f));
      }
      p.set(x, y, {1.0f, 1.0f, 1.0f, field});
    }
  }
  return std::make_shared<const Picture>(std::move(p));
}

}  // namespace engine
