#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/label_fit.h"
#include "platform/ui/size_groups.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/ui_tree.h"

namespace engine {

class Runtime;
class UiInput;

// Turns the UI trees of a scene into quads, back to front: images and button faces as rounded
// rectangles (greyed when their button cannot be pressed, darker while pressed), sliders as a
// bar and its fill, text fields with their caret, labels as glyphs from the atlas, wrapped and
// shrunk into their boxes by fitText. A label is laid out again only when its text, size or box
// changes; glyphs are rasterised at the size
// they appear on screen (`displayScale` screen pixels per canvas pixel).
class UiPainter {
 public:
  explicit UiPainter(text::GlyphAtlas& atlas) : atlas_(atlas) {}

  void build(Runtime& runtime, const UiInput* input, float displayScale, UiDrawList& out);
  text::GlyphAtlas& atlas() { return atlas_; }

 private:
  struct TextKey {
    std::uint64_t revision = 0;
    std::string text;  // text fields only; labels use the revision
    FitSpec spec;
    bool operator==(const TextKey&) const = default;
  };
  struct CachedText {
    TextKey key;
    TextFit fit;
    std::uint64_t seen = 0;
  };
  struct CacheId {
    ObjectHandle handle;
    int slot;
    bool operator==(const CacheId&) const = default;
  };
  struct CacheIdHash {
    std::size_t operator()(const CacheId& id) const noexcept {
      return std::hash<ObjectHandle>()(id.handle) ^ static_cast<std::size_t>(id.slot);
    }
  };

  void sizeGroups();
  void paint(const UiNode& node, const UiInput* input, double now, UiDrawList& out);
  void addShape(UiDrawList& out, UiRect::Box box, glm::vec4 color, float radius, float softness = 0.0f) const;
  void addLabel(const UiNode& node, const Label& label, UiDrawList& out);
  void addField(const UiNode& node, const TextInput& field, double now, UiDrawList& out);
  void addSlider(const UiNode& node, const Slider& slider, UiDrawList& out) const;
  const text::TextLayout& layoutFor(CacheId id, const TextKey& key, std::string_view textToSet);
  // Glyph quads of a layout placed in a box; returns the right end of the last line (caret).
  float addText(const text::TextLayout& layout, UiRect::Box box, TextAlign align, glm::vec4 color, glm::vec2 offset,
                UiDrawList& out);

  text::GlyphAtlas& atlas_;
  std::unordered_map<CacheId, CachedText, CacheIdHash> cache_;
  std::vector<UiNode> nodes_;
  SizeGroups groups_;
  std::uint64_t frame_ = 0;
  float scale_ = 1.0f;
};

}  // namespace engine
