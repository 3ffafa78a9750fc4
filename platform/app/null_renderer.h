#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/system.h"
#include "platform/render/render_list.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/ui_painter.h"

namespace engine {

class Runtime;
class UiInput;

// The renderer of headless runs. It does everything a frame on a phone does short of the GL
// calls: the scene's render list and the UI's quads are built every frame and glyphs are laid
// out and rasterised into the atlas, so a headless run walks the same code a window does.
class NullRenderer : public System {
 public:
  FramePlace place() const override { return frame::kRenderer; }
  std::string_view name() const override { return "NullRenderer"; }
  explicit NullRenderer(Runtime& runtime, const UiInput* ui = nullptr);
  void render() override;

  // What the last frame would have drawn.
  struct Counts {
    std::int64_t frames = 0;
    std::size_t meshes = 0;
    std::size_t spriteBatches = 0;
    std::size_t uiQuads = 0;
    // Meshes drawn with a pattern over their colour.
    std::size_t stripedMeshes = 0;
    std::size_t circledMeshes = 0;
  };
  const Counts& counts() const { return counts_; }
  const RenderList& renderList() const { return scene_; }
  const UiDrawList& uiList() const { return ui_list_; }

 private:
  Runtime& runtime_;
  const UiInput* ui_;
  text::GlyphAtlas atlas_;
  UiPainter painter_;
  RenderList scene_;
  UiDrawList ui_list_;
  Counts counts_;
};

}  // namespace engine
