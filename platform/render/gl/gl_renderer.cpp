/*
 * Draws one frame with OpenGL from a scene list, a UI list and a glyph atlas. init loads the entry
 * points, lays out the vertex arrays and proves one program; later programs come through program()
 * when a pass asks for them. draw then fixes the viewport that the passes share, paints meshes,
 * background and sprites (or one flat colour when a UI quad hides them), uploads the atlas and
 * puts the UI on top. CPU-side vertex lists and mesh groups are members refilled each frame, so
 * their memory is reused. The passes hand GL state to one another, so their order and the state
 * each restores matter, and the GL context must be current throughout, including in the
 * destructor.
 */
#include "platform/render/gl/gl_renderer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/canvas.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/shader_sources.h"

namespace engine::gl {
namespace {

// Floats per mesh instance: model matrix 16, normal matrix 9, colour 4, then shininess, emission
// and pattern, 32 in all or 128 bytes. The order written by addInstance in drawMeshes and the
// offsets in pointInstances must change together with this sum.
constexpr int kInstanceFloats = 16 + 9 + 4 + 3;
// Position 3, uv 2, colour 4; drawSprites writes them in that order and init's attribute offsets
// 0, 3 and 5 read them.
constexpr int kSpriteFloats = 9;
// Position 2, uv 2, colour 4, offset from the quad's centre 2, then half size, radius and softness
// as one group of 4, and the kind 1. The vertex lambda in drawUi writes this order for the offsets
// set in init.
constexpr int kUiFloats = 15;
// The background's grid, about 60 canvas pixels a cell.
constexpr glm::ivec2 kBackgroundCells{18, 32};

// The last quad that hides all under it: an opaque plain rectangle over the whole canvas.
std::optional<std::size_t> coveringQuad(const UiDrawList& ui) {
  const glm::vec2 canvas = canvasSize();
  // Searching from the end finds the topmost cover. With covering quads at 1 and 3, it returns 3,
  // and draw starts the UI at quad 4. The post-decrement in the condition lets the unsigned index
  // reach 0 without wrapping, and an empty list ends at once.
  for (std::size_t i = ui.quads.size(); i-- > 0;) {
    const UiQuad& q = ui.quads[i];
    if (q.kind == UiQuadKind::Shape && q.color.a >= 1.0f && q.radius <= 0.0f && q.softness <= 0.0f && q.min.x <= 0.0f &&
        q.min.y <= 0.0f && q.max.x >= canvas.x && q.max.y >= canvas.y)
      return i;
  }
  return std::nullopt;
}

// GL answers -1 for a uniform the linked program does not use, and the glUniform calls ignore
// location -1. One list of setters can therefore serve shader variants that have dropped some of
// the uniforms.
GLint uniform(const Api& gl, GLuint program, const char* name) { return gl.GetUniformLocation(program, name); }

void setVec3(const Api& gl, GLuint p, const char* name, glm::vec3 v) {
  gl.Uniform3f(uniform(gl, p, name), v.x, v.y, v.z);
}
void setVec4(const Api& gl, GLuint p, const char* name, glm::vec4 v) {
  gl.Uniform4f(uniform(gl, p, name), v.x, v.y, v.z, v.w);
}
void setMat4(const Api& gl, GLuint p, const char* name, const glm::mat4& m) {
  gl.UniformMatrix4fv(uniform(gl, p, name), 1, GL_FALSE, glm::value_ptr(m));
}

// The buffer stays bound to GL_ARRAY_BUFFER afterwards. Callers return before this when they have
// nothing to draw.
void upload(const Api& gl, GLuint buffer, const std::vector<float>& data) {
  gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
  // Orphan the old storage so the driver need not wait for the last frame's draws.
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
}

// The mesh shader variant a draw needs: only what its material uses.
int meshVariant(const MeshDraw& d) {
  // Bit 0 stands for a pattern and bit 1 for a shine, so a patterned shiny mesh gives 3. The
  // result indexes meshPrograms_ and is also the bit number in the `used` mask of drawMeshes.
  return (d.pattern != SurfacePattern::Plain ? 1 : 0) | (d.shininess > 0.0f ? 2 : 0);
}

// Stride and offset are counted in floats: offset 5 becomes byte 20. The call records the buffer
// now bound to GL_ARRAY_BUFFER into the bound vertex array, so both have to be bound first.
void attribute(const Api& gl, GLuint loc, int count, int stride, int offset) {
  gl.EnableVertexAttribArray(loc);
  gl.VertexAttribPointer(loc, count, GL_FLOAT, GL_FALSE, stride * static_cast<int>(sizeof(float)),
                         reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset) * sizeof(float)));
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(ProcLoader loader, const Options& options, std::string& error) {
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  // The pointer owns the renderer before init runs, so when init fails the destructor releases
  // whatever was already made and the caller gets null with `error` filled in.
  if (!r->init(loader, options, error)) return nullptr;
  return r;
}

bool GlRenderer::init(ProcLoader loader, const Options& options, std::string& error) {
  const char* missing = nullptr;
  if (!load(gl_, loader, &missing)) {
    error = std::string("OpenGL entry point missing: ") + (missing ? missing : "?");
    return false;
  }
  gles_ = options.gles;
  const auto text = [&](GLenum name) {
    const GLubyte* s = gl_.GetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  description_ = text(GL_RENDERER) + ", " + text(GL_VERSION);
  probe_ = shadingProbeFromEnvironment();
  if (probe_.any()) description_ += " (shading probe: " + probe_.describe() + ")";
  // Has to come before the first program is built, since it replaces shader sources and defines.
  applyProbe();
  if (options.drawable.x > 0 && options.drawable.y > 0) prime(options.drawable);
  resources_ = std::make_unique<GpuResources>(gl_);

  // One program now, so that a driver that cannot build ours is known at the start; the others
  // are built by the first frame that draws with them.
  if (!uiPrograms_[0].build(gl_, gles_, error)) return false;

  gl_.GenBuffers(1, &instanceBuffer_);
  gl_.GenBuffers(1, &spriteBuffer_);
  gl_.GenBuffers(1, &uiBuffer_);
  gl_.GenVertexArrays(1, &emptyVao_);

  gl_.GenVertexArrays(1, &spriteVao_);
  gl_.BindVertexArray(spriteVao_);
  // A vertex array remembers the array buffer bound at the time of each attribute pointer. Binding
  // the buffer after these calls would leave the sprite attributes reading from another one. The
  // buffer itself can stay empty until upload gives it storage.
  gl_.BindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
  attribute(gl_, 0, 3, kSpriteFloats, 0);
  attribute(gl_, 1, 2, kSpriteFloats, 3);
  attribute(gl_, 2, 4, kSpriteFloats, 5);

  gl_.GenVertexArrays(1, &uiVao_);
  gl_.BindVertexArray(uiVao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
  attribute(gl_, 0, 2, kUiFloats, 0);
  attribute(gl_, 1, 2, kUiFloats, 2);
  attribute(gl_, 2, 4, kUiFloats, 4);
  attribute(gl_, 3, 2, kUiFloats, 8);
  attribute(gl_, 4, 4, kUiFloats, 10);
  attribute(gl_, 5, 1, kUiFloats, 14);
  gl_.BindVertexArray(0);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  gl_.GenTextures(1, &whiteTexture_);
  gl_.BindTexture(GL_TEXTURE_2D, whiteTexture_);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The comma expression stores the message and then yields false, so a pending GL error from any
  // of the calls above fails the start with a text.
  return gl_.GetError() == GL_NO_ERROR || (error = "OpenGL reported an error while starting", false);
}

GlRenderer::~GlRenderer() {
  // Without this entry point, loading failed and init stopped before it made any GL object, so
  // there is nothing to delete and no function to do it with.
  if (!gl_.DeleteProgram) return;
  resources_.reset();
  for (LazyProgram& p : meshPrograms_) p.release(gl_);
  for (LazyProgram* p : {&backgroundProgram_, &spriteProgram_, &uiPrograms_[0], &uiPrograms_[1]}) p->release(gl_);
  for (GLuint b : {instanceBuffer_, spriteBuffer_, uiBuffer_})
    if (b) gl_.DeleteBuffers(1, &b);
  for (GLuint v : {emptyVao_, spriteVao_, uiVao_})
    if (v) gl_.DeleteVertexArrays(1, &v);
  for (GLuint t : {whiteTexture_, atlasTexture_})
    if (t) gl_.DeleteTextures(1, &t);
}

void GlRenderer::applyProbe() {
  std::string extra;
  if (probe_.noDither) extra += "#define NO_DITHER\n";
  if (probe_.noFog) extra += "#define NO_FOG\n";
  // A flat part loses its whole fragment body and its defines, so the dither and fog switches no
  // longer matter to it. Otherwise the switches are appended to the defines the program already
  // has, which keeps shader variants distinct. With no probe set, neither branch runs and the
  // program stays as it was.
  const auto flatOr = [&](LazyProgram& p, ShadingProbe::Part part, const char* body, const char* color) {
    if (probe_.isFlat(part))
      p.rewrite(shaders::kFlatFragment, std::string("#define FLAT_COLOR ") + color + "\n");
    else if (!extra.empty())
      p.rewrite(body, p.defines() + extra);
  };
  // Colours a picture tells apart: the background dark blue, the meshes light grey, sprites and
  // the UI a half-covering grey.
  for (LazyProgram& p : meshPrograms_)
    flatOr(p, ShadingProbe::Meshes, shaders::kMeshFragment, "vec4(180.0, 180.0, 184.0, 255.0) / 255.0");
  flatOr(backgroundProgram_, ShadingProbe::Background, shaders::kBackgroundFragment,
         "vec4(51.0, 56.0, 77.0, 255.0) / 255.0");
  // Sprites and UI blend with GL_ONE, so this colour is already multiplied by its alpha: over
  // white it leaves 64 + 255 * (1 - 128 / 255) = 191.
  flatOr(spriteProgram_, ShadingProbe::Sprites, shaders::kSpriteFragment, "vec4(64.0, 64.0, 64.0, 128.0) / 255.0");
  flatOr(uiPrograms_[0], ShadingProbe::Ui, shaders::kUiShapeFragment, "vec4(64.0, 64.0, 64.0, 128.0) / 255.0");
  flatOr(uiPrograms_[1], ShadingProbe::Ui, shaders::kUiPictureFragment, "vec4(64.0, 64.0, 64.0, 128.0) / 255.0");
}

void GlRenderer::finish() {
  gl_.Finish();
  if (!probe_.waitForPixels) return;
  std::uint8_t pixel[4];
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  // Reading into client memory cannot return before the pixel exists, so this waits for the
  // rendering itself even if a driver returns early from Finish. The value read is not used.
  gl_.ReadPixels(viewport_.x, viewport_.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

void GlRenderer::draw(const RenderList& scene, const UiDrawList& ui, const CoverageImage& atlas, glm::ivec2 drawable,
                      glm::ivec4 viewport) {
  // Width and height are kept at 1 or more because drawUi divides by the height. The other passes,
  // finish and readCanvasRows use this same stored rectangle.
  viewport_ = glm::ivec4(glm::ivec2(viewport), glm::max(glm::ivec2(viewport.z, viewport.w), glm::ivec2(1)));
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.Disable(GL_CULL_FACE);
  // The background covers the canvas: only the bars around it need their colour cleared (a
  // software driver fills every cleared pixel), and the depth only where meshes are drawn.
  const std::optional<std::size_t> cover = coveringQuad(ui);
  clearBars(drawable);
  if (scene.hasCamera && !cover) {
    // glClear obeys the depth mask: with depth writes off, the clear would leave the last frame's
    // depths in place.
    gl_.DepthMask(GL_TRUE);
    gl_.Clear(GL_DEPTH_BUFFER_BIT);
  }
  gl_.Viewport(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
  if (cover) {
    // A screen that hides the scene: its colour is cleared in, and nothing under it is drawn.
    const glm::vec4 c = ui.quads[*cover].color;
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
    gl_.ClearColor(c.r, c.g, c.b, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    gl_.Disable(GL_SCISSOR_TEST);
  } else {
    if (scene.hasCamera) {
      drawMeshes(scene);
      drawSprites(scene);
    } else {
      drawBackground(scene, false);
    }
  }
  uploadAtlas(atlas);
  // Follows uploadAtlas, because glyph quads need the atlas texture and its current row count.
  // With a cover at index 3 it starts at 4, as the clear above already painted quad 3.
  drawUi(ui, cover ? *cover + 1 : 0);
  gl_.BindVertexArray(0);
  // Comes last because the passes, drawUi included, use mesh and texture names obtained from
  // resources_ until they return.
  resources_->sweep();
}

void GlRenderer::clearBars(glm::ivec2 drawable) {
  // For a 1200 by 1920 drawable with the viewport at x 60 and 1080 wide, `right` is 1140: the side
  // bars are each 60 wide, and those below and above have height 0 and are skipped. The lower and
  // upper bars span only the viewport's width, so no corner is cleared twice.
  const int x = viewport_.x, y = viewport_.y, right = viewport_.x + viewport_.z, top = viewport_.y + viewport_.w;
  const glm::ivec4 bars[] = {{0, 0, x, drawable.y},
                             {right, 0, drawable.x - right, drawable.y},
                             {x, 0, viewport_.z, y},
                             {x, top, viewport_.z, drawable.y - top}};
  gl_.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  gl_.Enable(GL_SCISSOR_TEST);
  for (const glm::ivec4& bar : bars) {
    if (bar.z <= 0 || bar.w <= 0) continue;
    gl_.Scissor(bar.x, bar.y, bar.z, bar.w);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
  }
  gl_.Disable(GL_SCISSOR_TEST);
}

void GlRenderer::prime(glm::ivec2 drawable) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.Viewport(0, 0, drawable.x, drawable.y);
  gl_.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  gl_.DepthMask(GL_TRUE);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Flush submits the clear without waiting for it to finish.
  gl_.Flush();
}

void GlRenderer::drawBackground(const RenderList& scene, bool behindMeshes) {
  if (probe_.isSkipped(ShadingProbe::Background)) return;
  const GLuint p = program(backgroundProgram_);
  if (!p) return;
  // Behind the opaque meshes it fills only what they left at the far plane.
  if (behindMeshes) {
    gl_.Enable(GL_DEPTH_TEST);
    // The depth buffer is cleared to the far value, and the background lies exactly there. GL_LESS
    // would reject it everywhere, while LEQUAL lets it through just where no mesh wrote a nearer
    // depth.
    gl_.DepthFunc(GL_LEQUAL);
    gl_.DepthMask(GL_FALSE);
  } else {
    gl_.Disable(GL_DEPTH_TEST);
  }
  gl_.Disable(GL_BLEND);
  gl_.UseProgram(p);
  setVec4(gl_, p, "uBackgroundTop", scene.backgroundTop);
  setVec4(gl_, p, "uBackgroundBottom", scene.backgroundBottom);
  gl_.Uniform2f(uniform(gl_, p, "uCells"), static_cast<float>(kBackgroundCells.x),
                static_cast<float>(kBackgroundCells.y));
  // No vertex attribute feeds this draw, so the vertex shader has to work out the grid by itself,
  // but a core profile still demands a bound vertex array. The count is 18 * 32 cells of two
  // triangles, 3456 vertices.
  gl_.BindVertexArray(emptyVao_);
  gl_.DrawArrays(GL_TRIANGLES, 0, kBackgroundCells.x * kBackgroundCells.y * 6);
  gl_.DepthFunc(GL_LESS);
  gl_.DepthMask(GL_TRUE);
}

// GL 3.3 and GLES 3.0 have no base instance for a draw call, so the attribute pointers are moved
// to the first instance instead. For instance 3 the base is float 96, and its colour starts at
// float 121, byte 484. The mesh's vertex array must be bound, as the pointers are stored in it.
void GlRenderer::pointInstances(std::size_t firstInstance) {
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const int base = static_cast<int>(firstInstance) * kInstanceFloats;
  for (int column = 0; column < 4; ++column) {
    gl_.VertexAttribPointer(
        static_cast<GLuint>(2 + column), 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(base + column * 4) * sizeof(float)));
  }
  for (int column = 0; column < 3; ++column) {
    gl_.VertexAttribPointer(
        static_cast<GLuint>(6 + column), 3, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(base + 16 + column * 3) * sizeof(float)));
  }
  gl_.VertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(base + 25) * sizeof(float)));
  gl_.VertexAttribPointer(10, 3, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(base + 29) * sizeof(float)));
}

void GlRenderer::drawMeshes(const RenderList& scene) {
  if (probe_.isSkipped(ShadingProbe::Meshes)) {
    // Skipping the meshes must still paint the background, which otherwise is drawn from inside
    // this method.
    drawBackground(scene, false);
    return;
  }
  // Opaque draws grouped by mesh and shader variant; then the transparent ones one by one, far
  // to near.
  groupCount_ = 0;
  // A power of two at least twice the number of draws: 10 draws give 32 slots. groupFor can then
  // wrap with a mask, and at least half the slots stay empty, so its probing ends. The table only
  // grows, and each size it takes is a power of two.
  const std::size_t slots = std::bit_ceil(std::max<std::size_t>(16, scene.opaque.size() * 2));
  if (groupSlots_.size() < slots) groupSlots_.resize(slots);
  std::fill(groupSlots_.begin(), groupSlots_.end(), 0u);
  unsigned used = 0;
  for (const MeshDraw& d : scene.opaque) {
    const int variant = meshVariant(d);
    used |= 1u << variant;
    // A mirrored instance turns its faces the other way round on screen.
    const bool mirrored = glm::determinant(glm::mat3(d.model)) < 0.0f;
    // Groups keep pointers into the scene's list, so the list must stay unchanged until the draw
    // calls are done.
    groups_[groupFor({&d.mesh, variant, mirrored})].draws.push_back(&d);
  }
  const auto groups = std::span(groups_).first(groupCount_);
  // Near to far, within each mesh and between meshes by their nearest draw: the depth test
  // then turns away the hidden pixels of what lies behind before they are shaded.
  const auto depth = [&](const MeshDraw* d) {
    return glm::dot(glm::vec3(d->model[3]) - scene.cameraPosition, scene.cameraForward);
  };
  for (Group& g : groups)
    std::sort(g.draws.begin(), g.draws.end(),
              [&](const MeshDraw* a, const MeshDraw* b) { return depth(a) < depth(b); });
  // Every group holds at least one draw, so front() exists, and after the sort above it is the
  // nearest. Moving the groups makes the indices in groupSlots_ stale, so groupFor must not be
  // called again until the table is cleared for the next frame.
  std::sort(groups.begin(), groups.end(),
            [&](const Group& a, const Group& b) { return depth(a.draws.front()) < depth(b.draws.front()); });
  instances_.clear();
  const auto addInstance = [&](const MeshDraw& d) {
    const float* m = glm::value_ptr(d.model);
    instances_.insert(instances_.end(), m, m + 16);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale, where
    // the model matrix itself would tilt them.
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(d.model)));
    const float* nm = glm::value_ptr(n);
    instances_.insert(instances_.end(), nm, nm + 9);
    instances_.insert(instances_.end(), {d.color.r, d.color.g, d.color.b, d.color.a, d.shininess, d.emission,
                                         static_cast<float>(d.pattern)});
  };
  for (const Group& g : groups)
    for (const MeshDraw* d : g.draws) addInstance(*d);
  // Nothing sorts these here: blending relies on the scene handing them over far to near. Their
  // instances follow all the opaque ones in the buffer.
  for (const MeshDraw& d : scene.transparent) {
    addInstance(d);
    used |= 1u << meshVariant(d);
  }
  if (instances_.empty()) {
    drawBackground(scene, false);
    return;
  }
  upload(gl_, instanceBuffer_, instances_);
  setMeshUniforms(scene, used);

  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LESS);
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_BLEND);
  // The shapes are closed, so the faces turned away from the camera are hidden behind the others:
  // culled, they cost no pixels. The game's world is left-handed, so the faces towards the
  // camera turn clockwise on screen.
  gl_.Enable(GL_CULL_FACE);
  gl_.CullFace(GL_BACK);
  // Starts at 0 because setMeshUniforms has left some program of its own in use.
  GLuint current = 0;
  const auto useVariant = [&](int variant) {
    const GLuint wanted = program(meshPrograms_[variant]);
    if (wanted && wanted != current) gl_.UseProgram(current = wanted);
    return wanted != 0;
  };
  std::size_t first = 0;
  for (const Group& g : groups) {
    const GpuMesh* mesh = resources_->mesh(*g.mesh, instanceBuffer_);
    if (mesh && useVariant(g.variant)) {
      gl_.FrontFace(g.mirrored ? GL_CCW : GL_CW);
      gl_.BindVertexArray(mesh->vao);
      pointInstances(first);
      gl_.DrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(g.draws.size()));
    }
    // Advances even when the mesh or program was unavailable, since the instances are in the
    // buffer regardless. Groups of 5, 2 and 3 draws start at 0, 5 and 7, and the transparent
    // meshes at 10.
    first += g.draws.size();
  }
  gl_.Disable(GL_CULL_FACE);
  gl_.FrontFace(GL_CCW);
  drawBackground(scene, true);
  // Both sides of a transparent mesh show.
  if (!scene.transparent.empty()) {
    // The background pass has switched programs, so the remembered one is no longer in use.
    current = 0;
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.DepthMask(GL_FALSE);
    for (const MeshDraw& d : scene.transparent) {
      const GpuMesh* mesh = resources_->mesh(d.mesh, instanceBuffer_);
      if (mesh && useVariant(meshVariant(d))) {
        gl_.BindVertexArray(mesh->vao);
        pointInstances(first);
        gl_.DrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, 1);
      }
      ++first;
    }
    gl_.DepthMask(GL_TRUE);
  }
}

std::size_t GlRenderer::groupFor(const GroupKey& key) {
  // The pointer's aligned low bits carry nothing: a multiplicative hash spreads the rest.
  std::uint64_t h = (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key.mesh->get())) >> 4) ^
                    (static_cast<std::uint64_t>(key.variant) << 1) ^ (key.mirrored ? 1u : 0u);
  h = (h * 0x9E3779B97F4A7C15ull) >> 32;
  const std::size_t mask = groupSlots_.size() - 1;
  // Linear probing: a slot holds a group's index plus one, and 0 means free. A taken slot with
  // another key moves on to the next, wrapping at the end; a free one means the key is new this
  // frame.
  for (std::size_t i = static_cast<std::size_t>(h) & mask;; i = (i + 1) & mask) {
    std::uint32_t& slot = groupSlots_[i];
    if (slot != 0) {
      const Group& g = groups_[slot - 1];
      if (g.mesh->get() == key.mesh->get() && g.variant == key.variant && g.mirrored == key.mirrored) return slot - 1;
      continue;
    }
    // Entries from earlier frames past groupCount_ are taken over before a new one is added.
    // Clearing their draws keeps the vector's capacity.
    if (groupCount_ == groups_.size()) groups_.emplace_back();
    Group& g = groups_[groupCount_];
    g.mesh = key.mesh;
    g.variant = key.variant;
    g.mirrored = key.mirrored;
    g.draws.clear();
    slot = static_cast<std::uint32_t>(++groupCount_);
    return groupCount_ - 1;
  }
}

void GlRenderer::setMeshUniforms(const RenderList& scene, unsigned used) {
  for (int v = 0; v < kMeshVariants; ++v) {
    if (!(used & (1u << v))) continue;
    // Uniform values belong to a program, so each variant in the mask gets its own copy. A mask of
    // 9, for instance, fills variants 0 and 3.
    const GLuint p = program(meshPrograms_[v]);
    if (!p) continue;
    gl_.UseProgram(p);
    setMat4(gl_, p, "uViewProjection", scene.projection * scene.view);
    setVec3(gl_, p, "uCameraPosition", scene.cameraPosition);
    setVec3(gl_, p, "uCameraForward", scene.cameraForward);
    // The direction must not be zero, as normalizing a zero vector gives no usable numbers.
    setVec3(gl_, p, "uLightDirection", glm::normalize(scene.lightDirection));
    setVec3(gl_, p, "uLightColor", scene.lightColor);
    setVec3(gl_, p, "uAmbientSky", scene.ambientSky);
    setVec3(gl_, p, "uAmbientGround", scene.ambientGround);
    setVec4(gl_, p, "uBackgroundTop", scene.backgroundTop);
    setVec4(gl_, p, "uBackgroundBottom", scene.backgroundBottom);
    gl_.Uniform2f(uniform(gl_, p, "uFog"), scene.fogStart, scene.fogEnd);
    gl_.Uniform4f(uniform(gl_, p, "uViewport"), static_cast<float>(viewport_.x), static_cast<float>(viewport_.y),
                  static_cast<float>(viewport_.z), static_cast<float>(viewport_.w));
  }
}

void GlRenderer::drawSprites(const RenderList& scene) {
  if (scene.sprites.empty() || probe_.isSkipped(ShadingProbe::Sprites)) return;
  spriteVertices_.clear();
  for (const SpriteBatch& b : scene.sprites) {
    for (const SpriteVertex& v : b.vertices) {
      spriteVertices_.insert(spriteVertices_.end(), {v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y,
                                                     v.color.r, v.color.g, v.color.b, v.color.a});
    }
  }
  const GLuint p = program(spriteProgram_);
  if (spriteVertices_.empty() || !p) return;
  upload(gl_, spriteBuffer_, spriteVertices_);
  gl_.UseProgram(p);
  setMat4(gl_, p, "uViewProjection", scene.projection * scene.view);
  gl_.Uniform1i(uniform(gl_, p, "uPicture"), 0);
  const GLint mode = uniform(gl_, p, "uMode");
  gl_.Enable(GL_DEPTH_TEST);
  // Sprites are tested against the meshes but write no depth, so overlapping sprites blend in
  // batch order instead of cutting one another out.
  gl_.DepthMask(GL_FALSE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Marks lying on a surface win the depth test against it.
  gl_.Enable(GL_POLYGON_OFFSET_FILL);
  gl_.PolygonOffset(-1.0f, -16.0f);
  gl_.BindVertexArray(spriteVao_);
  gl_.ActiveTexture(GL_TEXTURE0);
  GLint first = 0;
  for (const SpriteBatch& b : scene.sprites) {
    const GLsizei count = static_cast<GLsizei>(b.vertices.size());
    if (count == 0) continue;
    const GLuint tex = b.softDisc ? 0 : resources_->texture(b.picture);
    // Mode 1 is the soft disc, 0 a picture, and 2 a batch whose picture gave no texture; the last
    // two cases without a texture bind the white one.
    gl_.Uniform1i(mode, b.softDisc ? 1 : (tex ? 0 : 2));
    gl_.BindTexture(GL_TEXTURE_2D, tex ? tex : whiteTexture_);
    gl_.BindVertexArray(spriteVao_);
    gl_.DrawArrays(GL_TRIANGLES, first, count);
    // Batches were joined into one buffer in this order, so batches of 6, 0 and 12 vertices start
    // at 0, nowhere and 6.
    first += count;
  }
  gl_.Disable(GL_POLYGON_OFFSET_FILL);
  gl_.DepthMask(GL_TRUE);
}

void GlRenderer::uploadAtlas(const CoverageImage& atlas) {
  gl_.ActiveTexture(GL_TEXTURE0);
  // Rows of one-byte pixels are packed without padding, while GL's default assumes each row starts
  // on a multiple of four bytes.
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A few rows more each way, so that filtering at a glyph's edge reads only uploaded rows.
  constexpr int kMargin = 4;
  const bool changed = atlas.dirtyEnd > atlas.dirtyBegin;
  const int reach = changed ? std::min(atlas.dirtyEnd + kMargin, atlas.size) : 0;
  if (!atlasTexture_ || atlasSize_ != atlas.size || reach > atlasRows_) {
    // The atlas fills from its top row down: the texture holds only the rows glyphs have reached,
    // in steps of 256, and grows with them (the driver keeps, and clears, the whole of it). A new
    // texture is filled from the atlas's own copy.
    constexpr int kRowStep = 256;
    if (!atlasTexture_) gl_.GenTextures(1, &atlasTexture_);
    gl_.BindTexture(GL_TEXTURE_2D, atlasTexture_);
    atlasSize_ = atlas.size;
    // Rounds up to whole steps, at least one and at most the atlas: a reach of 304 in an atlas of
    // 1024 gives 512 rows. The upload below includes the changed rows, hence the early return.
    atlasRows_ = std::min((std::max(reach, 1) + kRowStep - 1) / kRowStep * kRowStep, atlasSize_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasRows_, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.pixels);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return;
  }
  gl_.BindTexture(GL_TEXTURE_2D, atlasTexture_);
  if (changed) {
    // For changed rows 100 up to 120, this sends rows 96 to 123: 28 full-width rows, starting at
    // that row in the atlas's pixels.
    const int top = std::max(atlas.dirtyBegin - kMargin, 0);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, top, atlasSize_, reach - top, GL_RED, GL_UNSIGNED_BYTE,
                      atlas.pixels + static_cast<std::size_t>(top) * static_cast<std::size_t>(atlasSize_));
  }
}

void GlRenderer::drawUi(const UiDrawList& ui, std::size_t firstQuad) {
  if (ui.quads.size() <= firstQuad || probe_.isSkipped(ShadingProbe::Ui)) return;
  const glm::vec2 canvas = canvasSize();
  // Canvas units per screen pixel: with a viewport 960 high, one pixel covers 2 units.
  const float pixel = canvas.y / static_cast<float>(viewport_.w);
  // Vertices, and where the program or the texture changes.
  uiRanges_.clear();
  uiVertices_.clear();
  for (const UiQuad& q : std::span(ui.quads).subspan(firstQuad)) {
    GLuint texture = 0;
    if (q.kind == UiQuadKind::Picture) {
      texture = resources_->texture(q.picture);
      // A picture without a texture adds neither vertices nor a range, so its neighbours can still
      // share one.
      if (!texture) continue;
    } else if (q.kind == UiQuadKind::Glyph) {
      texture = atlasTexture_;
    }
    const bool textured = q.kind != UiQuadKind::Shape;
    // Shapes grow by their soft edge so the fade has room; their shape stays the asked one.
    const float grow = q.kind == UiQuadKind::Shape ? q.softness * 0.5f + pixel * 1.5f : 0.0f;
    // At 2 units per pixel and a softness of 4, a shape grows by 2 + 3 = 5 units on each side. The
    // centre and half size below come from the original corners, so the shader still sees the
    // asked shape.
    const glm::vec2 lo = q.min - grow, hi = q.max + grow;
    const glm::vec2 centre = (q.min + q.max) * 0.5f, half = (q.max - q.min) * 0.5f;
    const float kind = static_cast<float>(static_cast<int>(q.kind));
    // A glyph's place is given in the whole atlas; the texture holds its top rows.
    const float vScale =
        q.kind == UiQuadKind::Glyph ? static_cast<float>(atlasSize_) / static_cast<float>(atlasRows_) : 1.0f;
    // The scale turns a place in the whole atlas into one in the shorter texture: with 256 of 1024
    // rows held it is 4, so v 0.125, row 128, becomes 0.5.
    const auto vertex = [&](float x, float y, float u, float v) {
      uiVertices_.insert(uiVertices_.end(), {x, y, u, v * vScale, q.color.r, q.color.g, q.color.b, q.color.a,
                                             x - centre.x, y - centre.y, half.x, half.y, q.radius, q.softness, kind});
    };
    // Only neighbouring quads are joined, which keeps the list's order and so what covers what. A
    // new range starts at the vertices written so far: after two shapes, 180 floats / 15 = vertex
    // 12.
    if (uiRanges_.empty() || uiRanges_.back().textured != textured || uiRanges_.back().texture != texture) {
      uiRanges_.push_back({static_cast<GLint>(uiVertices_.size() / kUiFloats), 0, textured, texture});
    }
    // uv: top left at uvMin, bottom right at uvMax.
    vertex(lo.x, lo.y, q.uvMin.x, q.uvMax.y);
    vertex(hi.x, lo.y, q.uvMax.x, q.uvMax.y);
    vertex(hi.x, hi.y, q.uvMax.x, q.uvMin.y);
    vertex(lo.x, lo.y, q.uvMin.x, q.uvMax.y);
    vertex(hi.x, hi.y, q.uvMax.x, q.uvMin.y);
    vertex(lo.x, hi.y, q.uvMin.x, q.uvMin.y);
    uiRanges_.back().count += 6;
  }
  if (uiVertices_.empty()) return;
  upload(gl_, uiBuffer_, uiVertices_);
  // Only the programs of the kinds drawn, each given the frame's uniforms once.
  const glm::mat4 projection = glm::ortho(0.0f, canvas.x, 0.0f, canvas.y);
  bool ready[2] = {false, false};
  for (const UiRange& r : uiRanges_) {
    const int kind = r.textured ? 1 : 0;
    if (ready[kind]) continue;
    ready[kind] = true;
    const GLuint p = program(uiPrograms_[kind]);
    if (!p) continue;
    gl_.UseProgram(p);
    setMat4(gl_, p, "uProjection", projection);
    if (kind == 0)
      gl_.Uniform1f(uniform(gl_, p, "uPixel"), pixel);
    else
      gl_.Uniform1i(uniform(gl_, p, "uPicture"), 0);
  }
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Enable(GL_BLEND);
  gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.BindVertexArray(uiVao_);
  gl_.ActiveTexture(GL_TEXTURE0);
  GLuint current = 0, texture = 0;
  for (const UiRange& r : uiRanges_) {
    const GLuint wanted = program(uiPrograms_[r.textured ? 1 : 0]);
    if (!wanted) continue;
    if (wanted != current) gl_.UseProgram(current = wanted);
    // Shapes bind no texture, and the textured ranges share one program that keeps its uniforms,
    // so binding and uCoverage stay valid across shape ranges in between.
    if (r.textured && r.texture != texture) {
      gl_.BindTexture(GL_TEXTURE_2D, texture = r.texture);
      // Glyphs share the pictures' shader, which reads the atlas's one channel as coverage.
      gl_.Uniform1f(uniform(gl_, current, "uCoverage"), texture == atlasTexture_ ? 1.0f : 0.0f);
    }
    gl_.DrawArrays(GL_TRIANGLES, r.first, r.count);
  }
}

void GlRenderer::readCanvasRows(int first, int rows, std::uint8_t* out) {
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  // Row 0 is the bottom of the viewport last given to draw, and the sizes are screen pixels, not
  // canvas units. `out` needs width * rows * 4 bytes: 16 rows of a viewport 540 wide take 34560.
  gl_.ReadPixels(viewport_.x, viewport_.y + first, viewport_.z, rows, GL_RGBA, GL_UNSIGNED_BYTE, out);
}

}  // namespace engine::gl
