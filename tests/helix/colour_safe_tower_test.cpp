// The tower's three kinds of segment stay apart for players with any of the three common
// dichromacies: hazards far darker than the safe and the last ring's segments, and striped.

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "helix/segment_materials.h"
#include "platform/app/null_renderer.h"
#include "platform/app/sdl/game_window.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_input.h"
#include "scenes/helix_rings.h"
#include "tests/helix/colour_vision.h"
#include "tests/helix/helix_game.h"
#include "tests/support/temp_dir.h"

namespace {

using colour_vision::Vision;

// At least this many L* units between a hazard and the surfaces the ball may land on, for every
// viewer. 20 is a fifth of the scale from black to white, the step between neighbouring swatches
// of a six-step grey scale, seen at a glance on a small screen in daylight; the tower's colours
// keep twice that, so lighting, fog and drivers have room before the check fails.
constexpr float kMinimumGap = 20.0f;

float lightnessOf(Vision vision, glm::vec4 colour) { return colour_vision::lightness(vision, glm::vec3(colour)); }

// Every level's colours, unlit, with half as much again as on screen, where light and fog take
// some of the gap away: the safe hue walks the whole wheel over 360 levels.
TEST(ColourSafeTower, EveryLevelsHazardsAreFarDarkerThanWhatTheBallMayLandOn) {
  for (std::int64_t level = 0; level < 360; ++level) {
    const helix_rings::Colors colors = helix_rings::colorsForLevel(level);
    for (Vision vision : colour_vision::kVisions) {
      SCOPED_TRACE(std::string("level ") + std::to_string(level) + ", " + colour_vision::name(vision));
      const float hazard = lightnessOf(vision, colors.hazard);
      EXPECT_GE(lightnessOf(vision, colors.safe) - hazard, kMinimumGap * 1.5f);
      EXPECT_GE(lightnessOf(vision, colors.last) - hazard, kMinimumGap * 1.5f);
    }
  }
}

// What the headless renderer sees: each kind of segment draws with its own pattern.
TEST(ColourSafeTower, HazardsDrawStripedAndTheLastRingCircled) {
  HelixGame game;
  engine::NullRenderer renderer(game.runtime);
  game.start(3);
  renderer.render();
  int segments = 0;
  game.runtime.forEachObject([&](const engine::Object& o) {
    const auto* look = o.getComponent<engine::MeshRenderer>();
    if (!look || !o.name().starts_with("Segment")) return;
    ++segments;
    const std::string& material = look->material().name;
    const engine::SurfacePattern expected = material == segment_materials::kUnsafe     ? engine::SurfacePattern::Stripes
                                            : material == segment_materials::kLastRing ? engine::SurfacePattern::Circles
                                                                                       : engine::SurfacePattern::Plain;
    EXPECT_EQ(look->material().pattern, expected) << material;
  });
  EXPECT_GT(segments, 20);
  const helix_rings::Colors colors = helix_rings::colorsForLevel(3);
  int striped = 0;
  for (const engine::MeshDraw& d : renderer.renderList().opaque) {
    EXPECT_EQ(d.pattern == engine::SurfacePattern::Stripes, d.color == colors.hazard);
    striped += d.pattern == engine::SurfacePattern::Stripes ? 1 : 0;
  }
  EXPECT_GT(striped, 0) << "the rings in view have hazards";
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  static Picture read(const std::string& path) {
    Picture p;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return p;
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
    stbi_image_free(data);
    return p;
  }
  // Canvas coordinates: origin bottom left.
  glm::vec3 at(glm::vec2 canvas) const {
    const auto x = static_cast<std::size_t>(canvas.x);
    const auto y = static_cast<std::size_t>(height - 1 - static_cast<int>(canvas.y));
    const std::size_t i = (y * static_cast<std::size_t>(width) + x) * 4;
    return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
  }
};

// Whether the way from `from` to `to` enters the sphere about `centre` (with `sphere` false: the
// upright cylinder through it) before it reaches `to`.
bool rayEnters(glm::vec3 from, glm::vec3 to, glm::vec3 centre, float radius, bool sphere) {
  glm::vec3 o = from - centre, d = to - from;
  if (!sphere) o.y = d.y = 0.0f;
  const float a = glm::dot(d, d), b = 2.0f * glm::dot(o, d), c = glm::dot(o, o) - radius * radius;
  const float disc = b * b - 4.0f * a * c;
  if (disc < 0.0f || a == 0.0f) return false;
  const float t = (-b - std::sqrt(disc)) / (2.0f * a);
  return t > 0.0f && t < 1.0f;
}

// The real game scene drawn through SDL's offscreen driver, the camera following the ball as in
// play; the ball is held where the test puts it. One window for every level played.
class TowerPictures {
 public:
  TowerPictures() : ui_(game_.runtime) {
    std::string error;
    window_ = engine::sdl::GameWindow::open(game_.runtime, &ui_, {true, false}, error);
    if (!window_) {
      ADD_FAILURE() << error;
      return;
    }
    window_->attach();
  }

  void play(std::int32_t level) {
    game_.start(level);
    game_.holdBall();
    ballAboveRing_ = game_.ball().position().y - game_.rings().front()->position().y;
  }
  bool ready() const { return window_ != nullptr; }
  std::vector<engine::Object*> rings() const { return game_.rings(); }

  // The ball where it starts above the top ring, but above `ring`: the rings above it are passed
  // and gone, and the camera has caught up.
  void showFromAbove(const engine::Object& ring) {
    game_.putBall(ring.position().y + ballAboveRing_);
    window_->setDrawing(false);
    // The camera covers 3 % of its way a frame: after 300 frames less than a thousandth is left.
    game_.frames(300);
    window_->setDrawing(true);
    game_.frames(1);
    const std::string path = (dir_.path() / "tower.png").string();
    picture_ = window_->saveScreenshot(path) ? Picture::read(path) : Picture{};
  }

  // The colours on screen of the top faces of `ring`'s segments of `material`, away from their
  // edges, wherever the pole, the ball or the interface at the top does not cover them.
  std::vector<glm::vec3> topColours(const engine::Object& ring, std::string_view material) const {
    std::vector<glm::vec3> found;
    if (picture_.rgba.empty()) return found;
    const engine::Camera& camera = *engine::Camera::main();
    const glm::vec3 eye = camera.object().position();
    for (const engine::Object* segment : ring.children()) {
      const auto* look = segment->getComponent<engine::MeshRenderer>();
      if (!look || look->material().name != material) continue;
      float lo = 10.0f, hi = -10.0f;
      for (const glm::vec3& p : look->mesh->positions) {
        lo = std::min(lo, std::atan2(p.z, p.x));
        hi = std::max(hi, std::atan2(p.z, p.x));
      }
      const glm::mat4 world = segment->worldMatrix();
      const float margin = glm::radians(4.0f);
      for (float a = lo + margin; a <= hi - margin; a += glm::radians(1.5f)) {
        for (float r = helix_rings::kInnerRadius + 0.3f; r <= helix_rings::kOuterRadius - 0.2f; r += 0.05f) {
          const glm::vec3 top(world *
                              glm::vec4(r * std::cos(a), helix_rings::kThickness * 0.5f, r * std::sin(a), 1.0f));
          if (rayEnters(eye, top, glm::vec3(0.0f), 0.5f, false) ||
              rayEnters(eye, top, game_.ball().position(), 0.4f, true))
            continue;
          const glm::vec2 at(camera.worldToScreen(top));
          // Below the score and the progress bar, inside the canvas.
          if (at.x < 0.0f || at.x >= static_cast<float>(picture_.width) || at.y < 0.0f || at.y > 1150.0f) continue;
          found.push_back(picture_.at(at));
        }
      }
    }
    return found;
  }

  engine::Object* segment(const engine::Object& ring, std::string_view material) const {
    return game_.segment(ring, material);
  }

 private:
  HelixGame game_;
  engine::UiInput ui_;
  std::unique_ptr<engine::sdl::GameWindow> window_;
  testing_support::TempDir dir_;
  Picture picture_;
  float ballAboveRing_ = 0.0f;
};

// The lightness, as the viewer sees it, below which `share` of the colours lie.
float percentile(Vision vision, const std::vector<glm::vec3>& colours, float share) {
  std::vector<float> l;
  for (const glm::vec3& c : colours) l.push_back(colour_vision::lightness(vision, c));
  std::sort(l.begin(), l.end());
  return l[static_cast<std::size_t>(share * static_cast<float>(l.size() - 1))];
}

// From the top: the first ring with a hazard segment, with safe ones beside it, then the last
// ring; levels whose safe colours are the darkest of all, a blue (1), and the hue nearest the
// hazards' red, an orange red (4).
TEST(ColourSafeScreenshot, HazardsStayFarDarkerOnScreenForEveryViewer) {
  TowerPictures tower;
  ASSERT_TRUE(tower.ready());
  for (const std::int32_t level : {1, 4}) {
    SCOPED_TRACE("level " + std::to_string(level));
    tower.play(level);
    const std::vector<engine::Object*> rings = tower.rings();
    const auto mixed = std::find_if(rings.begin(), rings.end(), [&](engine::Object* r) {
      return tower.segment(*r, segment_materials::kUnsafe) && tower.segment(*r, segment_materials::kSafe);
    });
    ASSERT_NE(mixed, rings.end());
    engine::Object& last = *rings.back();
    tower.showFromAbove(**mixed);
    const std::vector<glm::vec3> safe = tower.topColours(**mixed, segment_materials::kSafe);
    const std::vector<glm::vec3> hazard = tower.topColours(**mixed, segment_materials::kUnsafe);
    tower.showFromAbove(last);
    const std::vector<glm::vec3> gold = tower.topColours(last, segment_materials::kLastRing);
    ASSERT_GT(safe.size(), 100u);
    ASSERT_GT(hazard.size(), 100u);
    ASSERT_GT(gold.size(), 100u);

    for (Vision vision : colour_vision::kVisions) {
      SCOPED_TRACE(colour_vision::name(vision));
      // The hazard's lighter stripes against the darker parts of the others.
      const float hazardLight = percentile(vision, hazard, 0.95f);
      const float safeDark = percentile(vision, safe, 0.05f), goldDark = percentile(vision, gold, 0.05f);
      std::printf("level %d, %s: L* safe %.1f, hazard %.1f to %.1f, gold %.1f\n", level, colour_vision::name(vision),
                  percentile(vision, safe, 0.5f), percentile(vision, hazard, 0.05f), hazardLight,
                  percentile(vision, gold, 0.5f));
      EXPECT_GE(safeDark - hazardLight, kMinimumGap);
      EXPECT_GE(goldDark - hazardLight, kMinimumGap);
    }
    // The stripes show: a hazard's top spans a wide range of lightness where a safe one is even.
    const Vision typical = Vision::Typical;
    EXPECT_GE(percentile(typical, hazard, 0.9f) - percentile(typical, hazard, 0.1f), 8.0f);
    EXPECT_LT(percentile(typical, safe, 0.9f) - percentile(typical, safe, 0.1f), 4.0f);
  }
}

}  // namespace
