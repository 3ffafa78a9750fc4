#include "platform/app/null_renderer.h"

namespace engine {

NullRenderer::NullRenderer(Runtime& runtime, const UiInput* ui) : runtime_(runtime), ui_(ui), painter_(atlas_) {}

void NullRenderer::render() {
  collectRenderList(runtime_, scene_);
  // One screen pixel per canvas pixel, as on a 1080 by 1920 phone.
  painter_.build(runtime_, ui_, 1.0f, ui_list_);
  // Nothing uploads the atlas; its changed rows count as taken.
  atlas_.markClean();
  ++counts_.frames;
  counts_.meshes = scene_.opaque.size() + scene_.transparent.size();
  counts_.spriteBatches = scene_.sprites.size();
  counts_.uiQuads = ui_list_.quads.size();
  counts_.stripedMeshes = counts_.circledMeshes = 0;
  for (const std::vector<MeshDraw>* draws : {&scene_.opaque, &scene_.transparent}) {
    for (const MeshDraw& d : *draws) {
      counts_.stripedMeshes += d.pattern == SurfacePattern::Stripes ? 1 : 0;
      counts_.circledMeshes += d.pattern == SurfacePattern::Circles ? 1 : 0;
    }
  }
}

}  // namespace engine
