#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/coverage_image.h"
#include "platform/render/gl/gl_api.h"
#include "platform/render/gl/gl_resources.h"
#include "platform/render/gl/lazy_program.h"
#include "platform/render/gl/shader_sources.h"
#include "platform/render/gl/shading_probe.h"
#include "platform/render/render_list.h"
#include "platform/render/ui_draw_list.h"

namespace engine::gl {

// Draws a frame with OpenGL 3.3 core (or GLES 3.0): the background gradient, lit meshes (one
// instanced draw per mesh), blended sprites, particles and trails, then the UI on the canvas.
// The frame goes straight into the window's framebuffer at the canvas's place in it, with no
// canvas of its own to fill, resolve and copy (on a software driver those cost more than the
// picture); readCanvas() returns that place's pixels until the swap.
class GlRenderer {
 public:
  struct Options {
    bool gles = false;
    // The window's framebuffer in pixels, cleared as soon as the entry points are loaded (see
    // prime); none when zero.
    glm::ivec2 drawable{0};
  };

  // Needs a current context. Null (and the reason in `error`) when the driver lacks something.
  static std::unique_ptr<GlRenderer> create(ProcLoader loader, const Options& options, std::string& error);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws into the window's framebuffer (`drawable` pixels) with the canvas at `viewport` (x, y,
  // width, height in drawable pixels); the rest (the letterbox bars) is cleared to black.
  void draw(const RenderList& scene, const UiDrawList& ui, const CoverageImage& atlas, glm::ivec2 drawable,
            glm::ivec4 viewport);
  // The canvas's size in pixels in the last frame.
  glm::ivec2 canvasPixels() const { return {viewport_.z, viewport_.w}; }
  // `rows` rows of the last frame's canvas (before its swap) from row `first` up (GL's order,
  // bottom row 0), RGBA, into `out`.
  void readCanvasRows(int first, int rows, std::uint8_t* out);
  // Waits for the driver to have drawn the frame.
  void finish();
  const std::string& description() const { return description_; }

 private:
  GlRenderer() = default;
  bool init(ProcLoader loader, const Options& options, std::string& error);
  // Clears the whole framebuffer, colour and depth, and sends it to the driver without waiting:
  // a software driver's raster threads then take the buffers' first page faults (tens of
  // milliseconds, as many threads contend for the kernel's locks) while the game goes on
  // starting, instead of during the first frame.
  void prime(glm::ivec2 drawable);
  // Rewrites the programs as the environment's shading probe asks, before any is built.
  void applyProbe();
  // Clears the letterbox bars around the canvas to black.
  void clearBars(glm::ivec2 drawable);
  void drawBackground(const RenderList& scene, bool behindMeshes);
  void drawMeshes(const RenderList& scene);
  void drawSprites(const RenderList& scene);
  void drawUi(const UiDrawList& ui, std::size_t firstQuad);
  void uploadAtlas(const CoverageImage& atlas);
  void pointInstances(std::size_t firstInstance);
  // Sets the frame's uniforms on each mesh variant in `used` (a mask of variants).
  void setMeshUniforms(const RenderList& scene, unsigned used);

  Api gl_;
  bool gles_ = false;
  ShadingProbe probe_;
  std::string description_;
  std::unique_ptr<GpuResources> resources_;
  GLuint program(LazyProgram& p) { return p.get(gl_, gles_); }

  // The mesh program in its variants by what a material uses: bit 0 a pattern, bit 1 a highlight.
  static constexpr int kMeshVariants = 4;
  LazyProgram meshPrograms_[kMeshVariants] = {
      {shaders::kMeshVertex, shaders::kMeshFragment},
      {shaders::kMeshVertex, shaders::kMeshFragment, "#define PATTERN\n"},
      {shaders::kMeshVertex, shaders::kMeshFragment, "#define SHINY\n"},
      {shaders::kMeshVertex, shaders::kMeshFragment, "#define PATTERN\n#define SHINY\n"}};
  LazyProgram backgroundProgram_{shaders::kBackgroundVertex, shaders::kBackgroundFragment};
  LazyProgram spriteProgram_{shaders::kSpriteVertex, shaders::kSpriteFragment};
  // The UI's shapes, and its textured quads: pictures and glyphs.
  LazyProgram uiPrograms_[2] = {{shaders::kUiVertex, shaders::kUiShapeFragment},
                                {shaders::kUiVertex, shaders::kUiPictureFragment}};
  GLuint emptyVao_ = 0, spriteVao_ = 0, uiVao_ = 0;
  GLuint instanceBuffer_ = 0, spriteBuffer_ = 0, uiBuffer_ = 0;
  GLuint whiteTexture_ = 0, atlasTexture_ = 0;
  int atlasSize_ = 0;
  // The rows of the atlas its texture holds.
  int atlasRows_ = 1;

  glm::ivec4 viewport_{0};

  // The opaque draws of a frame grouped by mesh, shader variant and mirroring, kept from frame to frame
  // with their capacity.
  struct Group {
    const MeshPtr* mesh;
    int variant;
    bool mirrored;
    std::vector<const MeshDraw*> draws;
  };
  struct GroupKey {
    const MeshPtr* mesh;
    int variant;
    bool mirrored;
  };
  // The group of `key` among this frame's, added if it is new.
  std::size_t groupFor(const GroupKey& key);
  std::vector<Group> groups_;
  std::size_t groupCount_ = 0;
  // Open addressing from a key to its group (the group's index + 1; 0 is free), sized for the
  // frame's draws and cleared each frame: grouping a steady frame allocates nothing.
  std::vector<std::uint32_t> groupSlots_;

  std::vector<float> instances_;
  std::vector<float> spriteVertices_;
  std::vector<float> uiVertices_;
  // The UI's runs of quads drawn with one program and one texture.
  struct UiRange {
    GLint first;
    GLsizei count;
    bool textured;
    GLuint texture;
  };
  std::vector<UiRange> uiRanges_;
};

}  // namespace engine::gl
