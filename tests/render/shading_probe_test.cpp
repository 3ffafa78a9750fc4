#include "platform/render/gl/shading_probe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/sdl/game_window.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/picture.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"
#include "tests/support/png_picture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::gl::parseShadingProbe;
using engine::gl::ShadingProbe;

struct ParseCase {
  const char* words;
  const char* inForce;  // describe() of what was taken
  std::vector<std::string> unknown;
};

TEST(ShadingProbe, TakesItsWordsAndLeavesOutTheOthers) {
  const ParseCase cases[] = {
      {"", "", {}},
      {"flat", "flat", {}},
      {"flat-meshes,no-fog", "flat-meshes,no-fog", {}},
      // Every part named one by one is every part.
      {"flat-ui,flat-background,flat-sprites,flat-meshes", "flat", {}},
      {"skip-ui,,wait,no-dither", "skip-ui,no-dither,wait", {}},
      // A word is taken whole: no prefix of a part, no part glued to its verb, no stray case.
      {"flatmeshes,flat-mesh,skip-everything,Flat,flat-ui",
       "flat-ui",
       {"flatmeshes", "flat-mesh", "skip-everything", "Flat"}},
  };
  for (const ParseCase& c : cases) {
    const engine::gl::ParsedProbe parsed = parseShadingProbe(c.words);
    EXPECT_EQ(parsed.probe.describe(), c.inForce) << c.words;
    EXPECT_EQ(parsed.unknown, c.unknown) << c.words;
    EXPECT_EQ(parsed.probe.any(), std::string(c.inForce) != "") << c.words;
  }
}

// A ball in the middle of the canvas before the background, a disc picture at the bottom left,
// drawn once through the offscreen driver with RINGFALL_SHADING set to `words`.
struct ProbedFrame {
  testing_support::Picture png;
  std::string renderer;
  glm::vec2 ball{540.0f, 960.0f};
  glm::vec2 badge{120.0f, 120.0f};
  glm::vec2 background{540.0f, 1700.0f};

  explicit ProbedFrame(const char* words) {
    setenv("RINGFALL_SHADING", words, 1);
    engine::Runtime runtime;
    engine::UiInput ui{runtime};
    std::string error;
    auto window = engine::sdl::GameWindow::open(runtime, &ui, {true, false}, error);
    unsetenv("RINGFALL_SHADING");
    if (!window) {
      ADD_FAILURE() << error;
      return;
    }
    window->attach();
    engine::Object& cam = runtime.createObject("Main Camera");
    cam.setPosition({0.0f, 0.0f, -5.0f});
    auto& look = runtime.createObject("ball").addComponent<engine::MeshRenderer>();
    look.mesh = engine::makeSphere(1.0f);
    look.material().color = {0.9f, 0.3f, 0.1f, 1.0f};
    cam.addComponent<engine::Camera>();
    engine::Object& disc = runtime.createObject("badge");
    auto& rect = disc.addComponent<engine::UiRect>();
    rect.anchor = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.offset = badge - 80.0f;
    rect.size = {160.0f, 160.0f};
    auto& image = disc.addComponent<engine::Image>();
    image.picture = engine::makeDiscPicture(64, 0.1f);
    image.color = {1.0f, 0.8f, 0.1f, 1.0f};
    runtime.runFrame(1.0f / 60.0f);
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "frame.png").string();
    EXPECT_TRUE(window->saveScreenshot(path));
    png = testing_support::readPicture(path);
    renderer = window->description();
    window.reset();
  }
  glm::ivec3 bytes(glm::vec2 at) const { return glm::ivec3(glm::round(png.at(at) * 255.0f)); }
  // How many of 200 pixels side by side in the background's row differ from their left one: the
  // dither's grain (the gradient runs top to bottom, the glow's slope across is gentle).
  int grain() const {
    int changes = 0;
    for (float x = 400.0f; x < 600.0f; x += 1.0f)
      changes += bytes({x, background.y}) != bytes({x - 1.0f, background.y});
    return changes;
  }
};

const glm::ivec3 kFlatBackground{51, 56, 77};
const glm::ivec3 kFlatMesh{180, 180, 184};

struct FrameCase {
  const char* words;
  std::function<void(const ProbedFrame&)> check;
};

TEST(ShadingProbe, DrawsTheFrameAsItsWordsSay) {
  const FrameCase cases[] = {
      {"",
       [](const ProbedFrame& f) {
         EXPECT_EQ(f.renderer.find("shading probe"), std::string::npos) << f.renderer;
         EXPECT_NE(f.bytes(f.background), kFlatBackground);
         EXPECT_NE(f.bytes(f.ball), kFlatMesh);
         EXPECT_GT(f.grain(), 40);
         EXPECT_GT(f.bytes(f.badge).r, 240);
       }},
      {"flat",
       [](const ProbedFrame& f) {
         EXPECT_NE(f.renderer.find("(shading probe: flat)"), std::string::npos) << f.renderer;
         EXPECT_EQ(f.bytes(f.background), kFlatBackground);
         EXPECT_EQ(f.bytes(f.ball), kFlatMesh);
         EXPECT_EQ(f.grain(), 0);
         EXPECT_LT(f.bytes(f.badge).r, 200) << "the picture's grey, half over the background";
       }},
      {"flat-meshes",
       [](const ProbedFrame& f) {
         EXPECT_EQ(f.bytes(f.ball), kFlatMesh);
         EXPECT_NE(f.bytes(f.background), kFlatBackground);
         EXPECT_GT(f.bytes(f.badge).r, 240);
       }},
      {"no-dither",
       [](const ProbedFrame& f) {
         // Only the glow's own slope across the row is left.
         EXPECT_LT(f.grain(), 20);
         EXPECT_NE(f.bytes(f.ball), kFlatMesh);
       }},
      {"flat-background,skip-meshes,skip-ui",
       [](const ProbedFrame& f) {
         EXPECT_EQ(f.bytes(f.ball), kFlatBackground);
         EXPECT_EQ(f.bytes(f.badge), kFlatBackground);
       }},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(std::string("RINGFALL_SHADING=") + c.words);
    const ProbedFrame frame(c.words);
    ASSERT_EQ(frame.png.width, 1080);
    c.check(frame);
  }
}

}  // namespace
