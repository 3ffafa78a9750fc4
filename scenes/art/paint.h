#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/picture.h"

// A small painter for the pictures the scenes draw by code: shapes given as signed distance fields in
// pixels (negative inside), composited over each other with anti-aliased edges, then turned into a picture.
// Coordinates are pixels from the top left corner, y down, pixel centres at half steps.
namespace paint {

// A rectangle of pixels to paint in; shapes outside it are not looked at.
struct Area {
  glm::vec2 min{-1e9f};
  glm::vec2 max{1e9f};
};
// The box around a centre, `half` each way, with a margin for the anti-aliased edge.
inline Area around(glm::vec2 centre, glm::vec2 half) { return {centre - half - 2.0f, centre + half + 2.0f}; }

// Coverage of 0 to 1 per pixel, built up shape by shape as their union: see-through shapes that
// overlap then paint as one, and each shape is looked at only inside its own area.
class Mask {
 public:
  Mask(int width, int height);
  void add(const std::function<float(glm::vec2)>& shape, Area area);
  float at(int x, int y) const {
    return coverage_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  }

 private:
  int width_;
  int height_;
  std::vector<float> coverage_;
};

class Canvas {
 public:
  using Distance = std::function<float(glm::vec2)>;
  using Colour = std::function<glm::vec4(glm::vec2)>;

  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Lays a colour (straight alpha) over the shape, its edge smoothed over one pixel.
  void fill(const Distance& shape, glm::vec4 colour, Area area = {});
  void fill(const Distance& shape, const Colour& colour, Area area = {});
  // Lays the shape's fill over an outline `outline` pixels wide around it.
  void outlined(const Distance& shape, float outline, glm::vec4 edge, const Colour& colour, Area area = {});
  // Lays a colour over every pixel.
  void cover(const Colour& colour);
  // Lays a colour over each pixel by a coverage of 0 to 1 (a rasterised glyph, say).
  void layer(const std::function<float(int x, int y)>& coverage, glm::vec4 colour);
  // Lays a colour over the mask's pixels; the mask is the canvas's size.
  void layer(const Mask& mask, const Colour& colour);

  engine::PicturePtr picture() const;

 private:
  void blend(int x, int y, glm::vec4 colour, float coverage);

  int width_;
  int height_;
  std::vector<glm::vec4> pixels_;  // premultiplied
};

inline Canvas::Colour flat(glm::vec4 colour) {
  return [colour](glm::vec2) { return colour; };
}
// From `top` at y0 to `bottom` at y1, held beyond.
Canvas::Colour vertical(glm::vec4 top, glm::vec4 bottom, float y0, float y1);

// Signed distances.
float circle(glm::vec2 p, glm::vec2 centre, float radius);
float ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii, float angleRadians = 0.0f);
float roundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float corner);
float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
float triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c);
inline float unite(float a, float b) { return a < b ? a : b; }
inline float cut(float a, float b) { return a > -b ? a : -b; }

}  // namespace paint
