/*
 * Packs glyph bitmaps into one square coverage texture and remembers where each sits. glyph()
 * looks a glyph up and has rasterise() draw a missing one, which asks place() for room and widens
 * the range of changed rows. When there is no room, reset() empties everything and raises the
 * generation, so a stored position holds only while the generation is unchanged.
 */
#include "platform/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace engine::text {
namespace {
// Empty pixels to the right of and below each bitmap, so that sampling at its edge does not pick
// up a neighbour. A 10 by 12 bitmap reserves 12 by 14, while its uv covers just the 10 by 12.
constexpr int kPadding = 2;
}

GlyphAtlas::GlyphAtlas(int size) : size_(std::max(size, 64)) { reset(); }

void GlyphAtlas::reset() {
  if (!pixels_) {
    pixels_.reset(static_cast<std::uint8_t*>(std::calloc(area(), 1)));
    if (!pixels_) throw std::bad_alloc();
  } else {
    // Starting over: the old glyphs go from the texture as well.
    std::memset(pixels_.get(), 0, area());
    markDirty(0, size_);
  }
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++generation_;
}

void GlyphAtlas::markDirty(int top, int bottom) {
  // Equal ends mean no changed rows, and the new range is then taken as it is: merging rows 100 to
  // 120 with the clean 0, 0 would mark 0 to 120.
  if (dirtyBegin_ == dirtyEnd_) {
    dirtyBegin_ = top;
    dirtyEnd_ = bottom;
  } else {
    dirtyBegin_ = std::min(dirtyBegin_, top);
    dirtyEnd_ = std::max(dirtyEnd_, bottom);
  }
}

// Fills a shelf from left to right and opens the next one below the tallest glyph so far. In a
// 2048 atlas with shelfX_ at 2040, a width of 12 would end at 2052, so it starts a new shelf.
bool GlyphAtlas::place(int w, int h, int& x, int& y) {
  if (w > size_ || h > size_) return false;
  if (shelfX_ + w > size_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > size_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

// The reference survives the adding of other glyphs, but not a later call that finds the atlas
// full, since reset() clears the map.
const AtlasGlyph& GlyphAtlas::glyph(const FontFace& face, std::uint32_t index, int pixelSize) {
  const Key key{&face, index, pixelSize};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  if (isDigit(face, index)) {
    // A digit brings the other nine with it: a score or a countdown counting on then never
    // meets a glyph the atlas lacks, and its frames rasterise and allocate nothing.
    for (char digit = '0'; digit <= '9'; ++digit) {
      const std::uint32_t other = FT_Get_Char_Index(face.face, static_cast<FT_ULong>(digit));
      if (other != index && !glyphs_.contains({&face, other, pixelSize}))
        glyphs_.emplace(Key{&face, other, pixelSize}, rasterise(face, other, pixelSize));
    }
  }
  return glyphs_.emplace(key, rasterise(face, index, pixelSize)).first->second;
}

bool GlyphAtlas::isDigit(const FontFace& face, std::uint32_t index) {
  for (char digit = '0'; digit <= '9'; ++digit) {
    // Index 0 is the missing glyph. A face without digits maps them all to it, and without this
    // test that glyph would pass for a digit.
    if (index != 0 && FT_Get_Char_Index(face.face, static_cast<FT_ULong>(digit)) == index) return true;
  }
  return false;
}

AtlasGlyph GlyphAtlas::rasterise(const FontFace& face, std::uint32_t index, int pixelSize) {
  AtlasGlyph out;
  FT_Face ft = face.face;
  // The size belongs to the shared face, and layout sets it too, so it is set again before each
  // load.
  FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(std::max(pixelSize, 1)));
  if (FT_Load_Glyph(ft, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return out;
  if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
  const FT_Bitmap& bitmap = ft->glyph->bitmap;
  // A space ends here. Its empty entry is still stored by glyph(), so it is not rasterised again.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return out;
  const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
  int x = 0, y = 0;
  if (!place(w + kPadding, h + kPadding, x, y)) {
    // Full: start over. The glyphs already handed out this frame keep their old places until
    // their holders see the new generation.
    reset();
    // After a reset this fails only for a glyph that, with its padding, is larger than the whole
    // atlas; it stays empty.
    if (!place(w + kPadding, h + kPadding, x, y)) return out;
  }
  for (int row = 0; row < h; ++row) {
    // The bitmap's rows may be padded to a pitch wider than the glyph, so they are copied one by
    // one.
    const std::uint8_t* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::memcpy(
        &pixels_
             .get()[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)],
        src, static_cast<std::size_t>(w));
  }
  markDirty(y, y + h);
  const float s = static_cast<float>(size_);
  out.uvMin = {static_cast<float>(x) / s, static_cast<float>(y) / s};
  out.uvMax = {static_cast<float>(x + w) / s, static_cast<float>(y + h) / s};
  out.bearing = {static_cast<float>(ft->glyph->bitmap_left), static_cast<float>(ft->glyph->bitmap_top)};
  out.size = {static_cast<float>(w), static_cast<float>(h)};
  out.empty = false;
  return out;
}

}  // namespace engine::text
