#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include <sys/wait.h>

#include <glm/gtc/quaternion.hpp>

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

using engine::Object;

using Png = testing_support::Picture;
using testing_support::lightness;
Png readPng(const std::string& path) { return testing_support::readPicture(path); }

// A small tower: a pole, one ring of blue safe slices with two dark hazard slices at the front,
// a white ball above the ring in front of the pole, and a label at the top of the canvas.
struct TowerScene {
  engine::Camera* camera = nullptr;
  glm::vec3 ball{0.0f, 0.6f, -1.4f};
  glm::vec3 safeTop{1.5f, 0.2f, 0.3f};      // on a safe slice, right of the pole
  glm::vec3 hazardTop{-0.9f, 0.2f, -1.2f};  // on a hazard slice, front left
  engine::UiRect::Box label{{140.0f, 1600.0f}, {940.0f, 1800.0f}};
  engine::UiRect::Box badge{{40.0f, 1400.0f}, {200.0f, 1560.0f}};

  explicit TowerScene(engine::Runtime& runtime) {
    Object& cam = runtime.createObject("Main Camera");
    cam.setPosition({0.0f, 3.0f, -7.0f});
    cam.setRotation(glm::angleAxis(glm::radians(24.0f), glm::vec3(1, 0, 0)));
    camera = &cam.addComponent<engine::Camera>();
    camera->backgroundTop = {0.55f, 0.75f, 0.95f, 1.0f};
    camera->backgroundBottom = {0.25f, 0.35f, 0.55f, 1.0f};

    auto& pole = runtime.createObject("pole").addComponent<engine::MeshRenderer>();
    pole.mesh = engine::makeCylinder(0.4f, 6.0f);
    pole.material().color = {0.9f, 0.9f, 0.92f, 1.0f};
    for (int slice = 0; slice < 12; ++slice) {
      // Slices 7 and 8 (210 to 270 degrees) face the camera on its left: the hazards.
      const bool hazard = slice == 7 || slice == 8;
      auto& r = runtime.createObject("slice").addComponent<engine::MeshRenderer>();
      r.mesh = engine::makeRingSector(0.45f, 2.2f, 0.4f, slice * 30.0f, 30.0f, 0.05f);
      r.material().name = hazard ? "Unsafe (Instance)" : "Safe (Instance)";
      r.material().color = hazard ? glm::vec4(0.16f, 0.04f, 0.05f, 1.0f) : glm::vec4(0.25f, 0.55f, 1.0f, 1.0f);
    }
    Object& b = runtime.createObject("ball");
    b.setPosition(ball);
    auto& look = b.addComponent<engine::MeshRenderer>();
    look.mesh = engine::makeSphere(0.3f);
    look.material().color = glm::vec4(1.0f);
    look.material().shininess = 80.0f;

    Object& text = runtime.createObject("title");
    auto& rect = text.addComponent<engine::UiRect>();
    rect.anchor = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.offset = label.min;
    rect.size = label.max - label.min;
    auto& l = text.addComponent<engine::Label>();
    l.setText("Ringfall 12");
    l.setFontSize(150.0f);
    l.color = {1.0f, 1.0f, 1.0f, 1.0f};
    l.bold = true;

    Object& disc = runtime.createObject("badge");
    auto& discRect = disc.addComponent<engine::UiRect>();
    discRect.anchor = {0.0f, 0.0f};
    discRect.pivot = {0.0f, 0.0f};
    discRect.offset = badge.min;
    discRect.size = badge.max - badge.min;
    auto& image = disc.addComponent<engine::Image>();
    image.picture = engine::makeDiscPicture(64, 0.1f);
    image.color = {1.0f, 0.8f, 0.1f, 1.0f};
  }
  glm::vec2 screen(glm::vec3 world) const { return glm::vec2(camera->worldToScreen(world)); }
};

// A runtime drawn by a window on SDL's offscreen driver, through desktop GL or GLES 3.
struct OffscreenWindow {
  explicit OffscreenWindow(bool gles) {
    window = engine::sdl::GameWindow::open(runtime, &ui, {true, gles}, error);
    if (window) window->attach();
  }
  engine::Runtime runtime;
  engine::UiInput ui{runtime};
  std::string error;
  std::unique_ptr<engine::sdl::GameWindow> window;
};

// Desktop GL 3.3 core, and GLES 3 as phones have it: the same shaders, the same picture.
class Screenshot : public ::testing::TestWithParam<bool> {};

TEST_P(Screenshot, TheOffscreenCanvasShowsTowerBallAndLabel) {
  OffscreenWindow offscreen(GetParam());
  ASSERT_TRUE(offscreen.window) << offscreen.error;
  engine::Runtime& runtime = offscreen.runtime;
  auto& window = offscreen.window;
  TowerScene scene(runtime);
  runtime.runFrame(1.0f / 60.0f);
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "frame.png").string();
  ASSERT_TRUE(window->saveScreenshot(path));

  const Png png = readPng(path);
  ASSERT_EQ(png.width, 1080);
  ASSERT_EQ(png.height, 1920);
  // The background's gradient: light at the top, darker at the bottom.
  const glm::vec3 top = png.at({20, 1900}), bottom = png.at({20, 20});
  EXPECT_GT(lightness(top), lightness(bottom) + 0.15f);

  const glm::vec3 ball = png.at(scene.screen(scene.ball));
  const glm::vec3 safe = png.at(scene.screen(scene.safeTop));
  const glm::vec3 hazard = png.at(scene.screen(scene.hazardTop));
  EXPECT_GT(lightness(ball), 0.75f) << "ball";
  EXPECT_GT(safe.b, safe.r + 0.2f) << "safe slices are blue";
  EXPECT_LT(lightness(hazard), 0.2f) << "hazard slices are dark";
  EXPECT_GT(lightness(safe), lightness(hazard) + 0.3f);

  // The label: many white pixels of its letters inside its box, none just outside it.
  int white = 0, whiteOutside = 0;
  for (float y = scene.label.min.y; y < scene.label.max.y; y += 2.0f) {
    for (float x = 0.0f; x < 1080.0f; x += 2.0f) {
      const bool letter = lightness(png.at({x, y})) > 0.97f;
      const bool inside = x >= scene.label.min.x && x <= scene.label.max.x;
      (inside ? white : whiteOutside) += letter ? 1 : 0;
    }
  }
  EXPECT_GT(white, 1500);
  EXPECT_EQ(whiteOutside, 0);

  // A picture on an image shows tinted: the disc's middle in the tint, its box's corner clear.
  const glm::vec3 badge = png.at(scene.badge.min + (scene.badge.max - scene.badge.min) * 0.5f);
  EXPECT_NEAR(badge.r, 1.0f, 0.05f);
  EXPECT_NEAR(badge.g, 0.8f, 0.05f);
  EXPECT_NEAR(badge.b, 0.1f, 0.05f);
  EXPECT_LT(glm::distance(png.at(scene.badge.min + 3.0f), png.at(scene.badge.min - 3.0f)), 0.05f);
}

// The faces turned away from the camera are culled: a ball inside a closed box stays hidden, a
// mirrored box (which turns its faces the other way round) included.
TEST_P(Screenshot, ABallInsideABoxStaysHiddenMirroredOrNot) {
  for (const glm::vec3 scale : {glm::vec3(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)}) {
    OffscreenWindow offscreen(GetParam());
    ASSERT_TRUE(offscreen.window) << offscreen.error;
    engine::Runtime& runtime = offscreen.runtime;
    auto& window = offscreen.window;
    Object& cam = runtime.createObject("Main Camera");
    cam.setPosition({0.0f, 0.0f, -5.0f});
    auto& camera = cam.addComponent<engine::Camera>();
    Object& box = runtime.createObject("box");
    box.setLocalScale(scale);
    auto& boxLook = box.addComponent<engine::MeshRenderer>();
    boxLook.mesh = engine::makeBox({2.0f, 2.0f, 2.0f});
    boxLook.material().color = {0.1f, 0.1f, 0.4f, 1.0f};
    auto& ball = runtime.createObject("ball").addComponent<engine::MeshRenderer>();
    ball.mesh = engine::makeSphere(0.5f);
    ball.material().color = glm::vec4(1.0f);
    ball.material().emission = 1.0f;
    runtime.runFrame(1.0f / 60.0f);
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "box.png").string();
    ASSERT_TRUE(window->saveScreenshot(path));
    const Png png = readPng(path);
    const glm::vec3 middle = png.at(glm::vec2(camera.worldToScreen(glm::vec3(0.0f))));
    EXPECT_LT(lightness(middle), 0.5f) << "scale x " << scale.x;
    EXPECT_GT(middle.b, middle.r + 0.1f) << "the box's blue front, scale x " << scale.x;
  }
}

// The glyph texture holds only the atlas rows in use and grows with them: text drawn before it
// grows stays as it was, and text that made it grow shows.
TEST_P(Screenshot, TextStaysWhileTheGlyphTextureGrows) {
  OffscreenWindow offscreen(GetParam());
  ASSERT_TRUE(offscreen.window) << offscreen.error;
  engine::Runtime& runtime = offscreen.runtime;
  auto& window = offscreen.window;
  const auto addLabel = [&](engine::UiRect::Box box, const char* text, float size) {
    Object& o = runtime.createObject("label");
    auto& rect = o.addComponent<engine::UiRect>();
    rect.anchor = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.offset = box.min;
    rect.size = box.max - box.min;
    auto& l = o.addComponent<engine::Label>();
    l.setText(text);
    l.setFontSize(size);
    l.color = {1.0f, 1.0f, 1.0f, 1.0f};
  };
  const engine::UiRect::Box title{{140.0f, 1600.0f}, {940.0f, 1800.0f}};
  const engine::UiRect::Box alphabet{{40.0f, 200.0f}, {1040.0f, 1400.0f}};
  addLabel(title, "Ringfall 12", 150.0f);
  testing_support::TempDir dir;
  const std::string before = (dir.path() / "before.png").string(), after = (dir.path() / "after.png").string();
  runtime.runFrame(1.0f / 60.0f);
  ASSERT_TRUE(window->saveScreenshot(before));
  // Three shelves of glyphs 200 pixels tall: the atlas passes 256 and 512 rows.
  addLabel(alphabet, "ABCDEFGHIJKLM NOPQRSTUVWXYZ abcdefghijklm nopqrstuvwxyz", 200.0f);
  runtime.runFrame(1.0f / 60.0f);
  ASSERT_TRUE(window->saveScreenshot(after));

  const Png a = readPng(before), b = readPng(after);
  ASSERT_EQ(a.width, 1080);
  ASSERT_EQ(b.width, 1080);
  int titleLetters = 0, changed = 0;
  for (float y = title.min.y; y < title.max.y; y += 2.0f) {
    for (float x = title.min.x; x < title.max.x; x += 2.0f) {
      titleLetters += lightness(a.at({x, y})) > 0.97f ? 1 : 0;
      changed += glm::distance(a.at({x, y}), b.at({x, y})) > 2.0f / 255.0f ? 1 : 0;
    }
  }
  EXPECT_GT(titleLetters, 1000);
  EXPECT_EQ(changed, 0);
  int alphabetLetters = 0;
  for (float y = alphabet.min.y; y < alphabet.max.y; y += 2.0f)
    for (float x = alphabet.min.x; x < alphabet.max.x; x += 2.0f) alphabetLetters += lightness(b.at({x, y})) > 0.97f;
  EXPECT_GT(alphabetLetters, 5000);
}

INSTANTIATE_TEST_SUITE_P(Drivers, Screenshot, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Gles3" : "Gl33Core"; });

// The executable's own screenshot of the game scene, through the same driver.
TEST(GameScreenshot, TheGameWritesAPortraitPngOfItsLastFrame) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "game.png").string();
  const char* exe = std::getenv("RINGFALL_EXE");
  const std::string command = std::string(exe ? exe : "./ringfall") + " --scene GameScene --frames 20 --data-dir " +
                              dir.path().string() + " --screenshot " + path + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  ASSERT_EQ(WEXITSTATUS(raw), 0);
  const Png png = readPng(path);
  ASSERT_EQ(png.width, 1080);
  ASSERT_EQ(png.height, 1920);
  // More than a background: the tower down the middle and the HUD make many colours.
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < png.rgba.size(); i += 4 * 97)
    colours.insert(static_cast<std::uint32_t>(png.rgba[i]) << 16 | png.rgba[i + 1] << 8 | png.rgba[i + 2]);
  EXPECT_GT(colours.size(), 500u);
  EXPECT_GT(glm::distance(png.at({540, 700}), png.at({20, 700})), 0.1f);
}

// The flight's own screenshot: a sky over a striped floor, the bird, and its score at the top.
TEST(GameScreenshot, TheFlightShowsItsSkyBirdFloorAndScore) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "flight.png").string();
  const char* exe = std::getenv("RINGFALL_EXE");
  const std::string command = std::string(exe ? exe : "./ringfall") +
                              " --scene Flappy --frames 30 --seed 1 --data-dir " + dir.path().string() +
                              " --screenshot " + path + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  ASSERT_EQ(WEXITSTATUS(raw), 0);
  const Png png = readPng(path);
  ASSERT_EQ(png.width, 1080);
  ASSERT_EQ(png.height, 1920);
  // The floor: sandy stripes below its grass edge, two shades of it along a row.
  std::set<int> shades;
  for (float x = 0.0f; x < 1080.0f; x += 9.0f) {
    const glm::vec3 c = png.at({x, 120.0f});
    EXPECT_GT(c.r, c.b + 0.2f) << x;
    shades.insert(static_cast<int>(lightness(c) * 20.0f));
  }
  EXPECT_GE(shades.size(), 2u);
  // The bird: yellow where it hovers, left of the middle.
  int yellow = 0;
  for (float y = 940.0f; y < 1140.0f; y += 4.0f) {
    for (float x = 260.0f; x < 420.0f; x += 4.0f) {
      const glm::vec3 c = png.at({x, y});
      yellow += c.r > 0.9f && c.g > 0.6f && c.b < 0.4f ? 1 : 0;
    }
  }
  EXPECT_GT(yellow, 100);
  // The score's white digit with its dark outline, top middle, under the banner's strip.
  bool white = false, outline = false;
  for (float x = 480.0f; x < 700.0f; x += 1.0f) {
    const float l = lightness(png.at({x, 1630.0f}));
    white = white || l > 0.95f;
    outline = outline || l < 0.2f;
  }
  EXPECT_TRUE(white);
  EXPECT_TRUE(outline);
}

}  // namespace
