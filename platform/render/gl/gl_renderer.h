#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/coverage_image.h"
#include "platform/render/gl/gl_api.h"
#include "platform/render/gl/gl_resources.h"
#include "platform/render/render_list.h"
#include "platform/render/ui_draw_list.h"

namespace engine::gl {

// Draws a frame with OpenGL 3.3 core (or GLES 3.0): the background gradient, lit meshes (one
// instanced draw per mesh), blended sprites, particles and trails, then the UI on the canvas.
// The frame goes into an offscreen canvas of the asked size, multisampled when the driver can;
// present() puts it into the window and readCanvas() returns its pixels.
class GlRenderer {
 public:
  struct Options {
    int samples = 4;
    bool gles = false;
  };

  // Needs a current context. Null (and the reason in `error`) when the driver lacks something.
  static std::unique_ptr<GlRenderer> create(ProcLoader loader, const Options& options, std::string& error);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void draw(const RenderList& scene, const UiDrawList& ui, const CoverageImage& atlas, glm::ivec2 pixels);
  // Copies the canvas into the default framebuffer at `viewport` (x, y, width, height in
  // drawable pixels, the canvas's size), clearing the rest (the letterbox bars) to black.
  void present(glm::ivec2 drawable, glm::ivec4 viewport);
  // The last canvas, RGBA, top row first.
  std::vector<std::uint8_t> readCanvas(glm::ivec2& size);
  void finish() { gl_.Finish(); }
  const std::string& description() const { return description_; }
  int samples() const { return samples_; }

 private:
  GlRenderer() = default;
  bool init(ProcLoader loader, const Options& options, std::string& error);
  bool ensureTarget(glm::ivec2 pixels);
  void releaseTarget();
  void drawBackground(const RenderList& scene);
  void drawMeshes(const RenderList& scene);
  void drawSprites(const RenderList& scene);
  void drawUi(const UiDrawList& ui);
  void uploadAtlas(const CoverageImage& atlas);
  void pointInstances(std::size_t firstInstance);

  Api gl_;
  bool gles_ = false;
  std::string description_;
  std::unique_ptr<GpuResources> resources_;
  GLuint meshProgram_ = 0, backgroundProgram_ = 0, spriteProgram_ = 0, uiProgram_ = 0;
  GLuint emptyVao_ = 0, spriteVao_ = 0, uiVao_ = 0;
  GLuint instanceBuffer_ = 0, spriteBuffer_ = 0, uiBuffer_ = 0;
  GLuint whiteTexture_ = 0, atlasTexture_ = 0;
  int atlasSize_ = 0;

  int maxSamples_ = 0;
  int samples_ = 0;
  glm::ivec2 targetSize_{0};
  GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
  GLuint resolveFbo_ = 0, resolveColor_ = 0;

  std::vector<float> instances_;
  std::vector<float> spriteVertices_;
  std::vector<float> uiVertices_;
};

}  // namespace engine::gl
