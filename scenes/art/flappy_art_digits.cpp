// The score's digits: the game's bold face, white on a thick dark outline with a drop shadow, each
// centred in a picture of the same size so the three places line up.
#include <algorithm>
#include <string>

#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/text_layout.h"
#include "scenes/art/flappy_art.h"
#include "scenes/art/flappy_layout.h"
#include "scenes/art/paint.h"

namespace flappy_art {
namespace {

constexpr int kWidth = static_cast<int>(flappy_layout::kDigitSize.x * flappy_layout::kPixelsPerUnit);
constexpr int kHeight = static_cast<int>(flappy_layout::kDigitSize.y * flappy_layout::kPixelsPerUnit);
constexpr int kPixelSize = 160;
constexpr int kOutline = 7;
constexpr int kShadowDrop = 5;

// The glyph's coverage laid in the middle of a picture-sized grid; empty when no face has it.
std::vector<float> glyphCoverage(char digit, engine::text::GlyphAtlas& atlas) {
  std::vector<float> grid(static_cast<std::size_t>(kWidth * kHeight), 0.0f);
  engine::text::TextStyle style;
  style.pixelSize = static_cast<float>(kPixelSize);
  style.bold = true;
  const engine::text::TextLayout layout = engine::text::layoutText(std::string(1, digit), style);
  if (layout.lines.empty() || layout.lines.front().glyphs.empty()) return grid;
  const engine::text::PositionedGlyph& g = layout.lines.front().glyphs.front();
  if (!g.face) return grid;
  const engine::text::AtlasGlyph& placed = atlas.glyph(*g.face, g.index, kPixelSize);
  if (placed.empty) return grid;
  const int w = static_cast<int>(placed.size.x), h = static_cast<int>(placed.size.y);
  const int ax = static_cast<int>(placed.uvMin.x * static_cast<float>(atlas.size()) + 0.5f);
  const int ay = static_cast<int>(placed.uvMin.y * static_cast<float>(atlas.size()) + 0.5f);
  const int left = (kWidth - w) / 2, top = (kHeight - kShadowDrop - h) / 2;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int gx = left + x, gy = top + y;
      if (gx < 0 || gy < 0 || gx >= kWidth || gy >= kHeight) continue;
      const std::uint8_t value =
          atlas.pixels()[static_cast<std::size_t>(ay + y) * static_cast<std::size_t>(atlas.size()) +
                         static_cast<std::size_t>(ax + x)];
      grid[static_cast<std::size_t>(gy * kWidth + gx)] = static_cast<float>(value) / 255.0f;
    }
  }
  return grid;
}

// The coverage grown by `radius` pixels all round: the outline's shape. Each covered pixel spreads
// its coverage over a disc, the disc's rim smoothed over a pixel.
std::vector<float> grown(const std::vector<float>& grid, int radius) {
  struct Reach {
    int dx, dy;
    float weight;
  };
  std::vector<Reach> disc;
  for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
    for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
      const float weight =
          std::clamp(static_cast<float>(radius) + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
      if (weight > 0.0f) disc.push_back({dx, dy, weight});
    }
  }
  std::vector<float> out(grid.size(), 0.0f);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float source = grid[static_cast<std::size_t>(y * kWidth + x)];
      if (source <= 0.0f) continue;
      for (const Reach& r : disc) {
        const int tx = x + r.dx, ty = y + r.dy;
        if (tx < 0 || ty < 0 || tx >= kWidth || ty >= kHeight) continue;
        float& cell = out[static_cast<std::size_t>(ty * kWidth + tx)];
        cell = std::max(cell, source * r.weight);
      }
    }
  }
  return out;
}

engine::PicturePtr drawDigit(char digit, engine::text::GlyphAtlas& atlas) {
  const std::vector<float> fill = glyphCoverage(digit, atlas);
  const std::vector<float> edge = grown(fill, kOutline);
  const auto at = [](const std::vector<float>& grid, int x, int y) {
    return (x < 0 || y < 0 || x >= kWidth || y >= kHeight) ? 0.0f : grid[static_cast<std::size_t>(y * kWidth + x)];
  };
  paint::Canvas c(kWidth, kHeight);
  c.layer([&](int x, int y) { return at(edge, x, y - kShadowDrop); }, {0.0f, 0.0f, 0.0f, 0.35f});
  c.layer([&](int x, int y) { return at(edge, x, y); }, {0.20f, 0.11f, 0.06f, 1.0f});
  c.layer([&](int x, int y) { return at(fill, x, y); }, {1.0f, 1.0f, 1.0f, 1.0f});
  // A warm tint on the lower half of the face, as arcade score digits have.
  c.layer(
      [&](int x, int y) {
        return at(fill, x, y) * std::clamp((static_cast<float>(y) / kHeight - 0.45f) * 1.6f, 0.0f, 1.0f);
      },
      {1.0f, 0.86f, 0.45f, 0.55f});
  return c.picture();
}

}  // namespace

std::vector<engine::PicturePtr> drawDigits() {
  engine::text::GlyphAtlas atlas(512);
  std::vector<engine::PicturePtr> digits;
  for (char d = '0'; d <= '9'; ++d) digits.push_back(drawDigit(d, atlas));
  return digits;
}

}  // namespace flappy_art
