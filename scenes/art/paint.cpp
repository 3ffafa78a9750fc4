/*
 * Turns shapes, given as signed distance functions, into smooth-edged pixels and then into a
 * finished picture. Both the mask and the canvas clip a shape's area to whole pixels, sample the
 * distance at each pixel centre and read it as coverage. The canvas blends colours by that
 * coverage into premultiplied storage, so later calls lie over earlier ones, and converts back to
 * straight alpha when the picture is taken. The distance functions at the end supply the shapes
 * and hold no state.
 */
#include "scenes/art/paint.h"

#include <algorithm>
#include <cmath>

namespace paint {

namespace {

struct Span {
  int x0, y0, x1, y1;
};

// Clips an area to the pixel grid, the upper ends exclusive. The default area of -1e9 to 1e9
// becomes the whole canvas; an area wholly outside gives a start at or past its end, so the
// callers' loops do nothing. The cap of 1e8 keeps a huge upper bound within int before the cast.
Span spanOf(const Area& area, int width, int height) {
  return {std::max(0, static_cast<int>(std::floor(area.min.x))), std::max(0, static_cast<int>(std::floor(area.min.y))),
          std::min(width, static_cast<int>(std::ceil(std::min(area.max.x, 1e8f)))),
          std::min(height, static_cast<int>(std::ceil(std::min(area.max.y, 1e8f))))};
}

}  // namespace

// A zero or negative size becomes one pixel. The storage is sized from the clamped members, which
// the class declares ahead of it and so initialises first.
Mask::Mask(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      coverage_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0.0f) {}

void Mask::add(const std::function<float(glm::vec2)>& shape, Area area) {
  const Span s = spanOf(area, width_, height_);
  for (int y = s.y0; y < s.y1; ++y) {
    for (int x = s.x0; x < s.x1; ++x) {
      // Distance becomes coverage over one pixel: -0.5 or less gives 1, 0 gives 0.5, and 0.5 or
      // more gives 0.
      const float c =
          std::clamp(0.5f - shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 0.0f, 1.0f);
      float& cell =
          coverage_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
      // The larger coverage wins instead of the sum, so 0.6 and 0.7 give 0.7 and an overlap does
      // not grow denser.
      cell = std::max(cell, c);
    }
  }
}

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), glm::vec4(0.0f)) {}

void Canvas::blend(int x, int y, glm::vec4 colour, float coverage) {
  const float a = colour.a * coverage;
  if (a <= 0.0f) return;
  glm::vec4& dst =
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  // Source-over in premultiplied form: half-covered opaque paint over an opaque pixel gives alpha
  // 0.5 + 1 * 0.5 = 1. The indices are not checked here; the loops that call this keep them in
  // range.
  dst = glm::vec4(glm::vec3(colour) * a, a) + dst * (1.0f - a);
}

void Canvas::fill(const Distance& shape, glm::vec4 colour, Area area) { fill(shape, flat(colour), area); }

void Canvas::fill(const Distance& shape, const Colour& colour, Area area) {
  const Span s = spanOf(area, width_, height_);
  for (int y = s.y0; y < s.y1; ++y) {
    for (int x = s.x0; x < s.x1; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
      // The colour function runs only for pixels the shape touches.
      if (coverage > 0.0f) blend(x, y, colour(p), coverage);
    }
  }
}

void Canvas::outlined(const Distance& shape, float outline, glm::vec4 edge, const Colour& colour, Area area) {
  // The area grows with the outline; otherwise a tight area would cut the outline off.
  area.min -= outline;
  area.max += outline;
  // Subtracting from the distance moves the edge outwards. This pass also paints the inside, so a
  // see-through fill laid over it shows the edge colour.
  fill([&](glm::vec2 p) { return shape(p) - outline; }, edge, area);
  fill(shape, colour, area);
}

void Canvas::cover(const Colour& colour) {
  // A distance of -1 clamps to full coverage at each pixel. The colour is still blended, so a
  // see-through one lets the old pixels show.
  fill([](glm::vec2) { return -1.0f; }, colour);
}

void Canvas::layer(const std::function<float(int x, int y)>& coverage, glm::vec4 colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) blend(x, y, colour, std::clamp(coverage(x, y), 0.0f, 1.0f));
  }
}

void Canvas::layer(const Mask& mask, const Colour& colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // The mask is indexed with the canvas's coordinates, which is why the two sizes must match.
      const float c = mask.at(x, y);
      if (c > 0.0f) blend(x, y, colour({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), c);
    }
  }
}

engine::PicturePtr Canvas::picture() const {
  engine::Picture out;
  out.width = width_;
  out.height = height_;
  out.rgba.assign(pixels_.size() * 4, 0);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const glm::vec4 p =
          pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
      // Undoes the premultiplication; a fully transparent pixel becomes black instead of dividing
      // by zero.
      const glm::vec3 straight = p.a > 0.0f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
      out.set(x, y, glm::vec4(straight, p.a));
    }
  }
  return std::make_shared<const engine::Picture>(std::move(out));
}

Canvas::Colour vertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1) {
  return [=](glm::vec2 p) {
    // With y0 = 10 and y1 = 30, a point at y = 15 gets a quarter of the way to `bottom`. An empty
    // or reversed range yields `top` throughout.
    const float t = y1 > y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    return glm::mix(top, bottom, t);
  };
}

float circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii, float angleRadians) {
  glm::vec2 q = p - centre;
  const float c = std::cos(angleRadians), s = std::sin(angleRadians);
  // Turns the point back by the angle, so the rest can work along the ellipse's own axes.
  q = {c * q.x + s * q.y, -s * q.x + c * q.y};
  // A first-order distance: exact on the axes, close enough elsewhere for anti-aliased edges.
  const glm::vec2 n = q / radii;
  // `k` is 1 on the outline. With radii 10 and 5, a point 12 along the first axis has k = 1.2 and
  // a result of 0.2 * 1.2 / 0.12 = 2 pixels.
  const float k = glm::length(n);
  // The gradient vanishes at the centre, so the distance to the nearest side is returned directly.
  if (k < 1e-6f) return -std::min(radii.x, radii.y);
  const glm::vec2 gradient = n / radii;
  return (k - 1.0f) * k / std::max(glm::length(gradient), 1e-6f);
}

float roundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float corner) {
  // `half` includes the rounding: the box is shrunk by `corner` here and grown again by the final
  // subtraction. With half (10, 6) and corner 2, a point 13 to the right gives q.x = 5 and a
  // distance of 3.
  const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(corner);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 ab = b - a;
  // Clamping to the ends gives the line round caps; the floor on the divisor turns a zero-length
  // segment into a circle.
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
  return glm::length(p - a - ab * t) - halfWidth;
}

float triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const auto edge = [&](glm::vec2 u, glm::vec2 v) {
    const glm::vec2 e = v - u;
    const glm::vec2 w = p - u;
    const glm::vec2 nearest = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    // Returns the squared distance to the edge and the side of it the point lies on, so one square
    // root after the minimum is enough.
    return glm::vec2(glm::dot(nearest, nearest), e.x * w.y - e.y * w.x);
  };
  const glm::vec2 d0 = edge(a, b), d1 = edge(b, c), d2 = edge(c, a);
  // The sign of the winding lets the corners be given in either order.
  const float orientation = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0.0f ? 1.0f : -1.0f;
  const float distance = std::sqrt(std::min({d0.x, d1.x, d2.x}));
  const bool inside = d0.y * orientation >= 0.0f && d1.y * orientation >= 0.0f && d2.y * orientation >= 0.0f;
  return inside ? -distance : distance;
}

}  // namespace paint
