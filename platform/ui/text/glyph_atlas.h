#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/coverage_image.h"
#include "platform/ui/text/font_catalog.h"

namespace engine::text {

// Where one rasterised glyph sits in the atlas and how it hangs off the pen position.
struct AtlasGlyph {
  glm::vec2 uvMin{0.0f};  // uv of the bitmap's top-left corner
  glm::vec2 uvMax{0.0f};
  glm::vec2 bearing{0.0f};  // bitmap's left edge and top edge from the pen, pixels, y up
  glm::vec2 size{0.0f};     // bitmap size, pixels
  bool empty = true;        // nothing to draw (a space)
};

// Glyph coverage bitmaps (one byte per pixel) packed in shelves into one square texture.
// A glyph is rasterised once per face and pixel size (a digit with the other nine); when the atlas is full it starts
// over and its generation moves on, which tells holders of old positions to ask again.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 2048);

  const AtlasGlyph& glyph(const FontFace& face, std::uint32_t index, int pixelSize);

  int size() const { return size_; }
  std::span<const std::uint8_t> pixels() const { return {pixels_.get(), area()}; }
  std::uint64_t generation() const { return generation_; }
  std::size_t glyphCount() const { return glyphs_.size(); }
  // The rows changed since the last markClean, [begin, end); begin == end when none.
  int dirtyBegin() const { return dirtyBegin_; }
  int dirtyEnd() const { return dirtyEnd_; }
  void markClean() { dirtyBegin_ = dirtyEnd_ = 0; }
  // The pixels and changed rows as the renderer takes them.
  CoverageImage image() const { return {size_, pixels_.get(), dirtyBegin_, dirtyEnd_}; }

 private:
  struct Key {
    const FontFace* face;
    std::uint32_t index;
    int pixels;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
      const std::uint64_t mixed = static_cast<std::uint64_t>(std::hash<const void*>()(k.face)) ^
                                  (static_cast<std::uint64_t>(k.index) << 16) ^
                                  (static_cast<std::uint64_t>(k.pixels) << 48);
      // Folded where size_t has 32 bits (WebAssembly), so that the size still counts.
      if constexpr (sizeof(std::size_t) >= sizeof(std::uint64_t))
        return static_cast<std::size_t>(mixed);
      else
        return static_cast<std::size_t>(mixed ^ (mixed >> 32));
    }
  };

  AtlasGlyph rasterise(const FontFace& face, std::uint32_t index, int pixelSize);
  static bool isDigit(const FontFace& face, std::uint32_t index);
  bool place(int w, int h, int& x, int& y);
  void reset();
  void markDirty(int top, int bottom);

  int size_;
  std::size_t area() const { return static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_); }

  // Zeroed by the allocator: the pages of rows no glyph has reached are never touched.
  std::unique_ptr<std::uint8_t, void (*)(void*)> pixels_{nullptr, &std::free};
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::uint64_t generation_ = 1;
  int dirtyBegin_ = 0, dirtyEnd_ = 0;
};

}  // namespace engine::text
