/*
 * Shapes simple left-to-right lines of Latin text by calling HarfBuzz directly. A caller first
 * asks shapesDirectly() whether a line qualifies and then passes it to shapeDirectly(), which
 * relies on that check when it decodes the bytes. Each thread keeps its own buffer, fonts and
 * scratch vectors, so repeated calls reuse them. The on/off switch and the counter are shared by
 * the whole process.
 */
#include "platform/ui/text/direct_shaping.h"

#include <hb-ft.h>
#include <hb.h>

#include <array>

namespace engine::text {
namespace {

bool enabled = true;
std::uint64_t directCounter = 0;

// The code point at `i` of a line that shapesDirectly() accepted (one or two bytes).
char32_t decodeAt(std::string_view line, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(line[k]); };
  if (byte(i) < 0x80) return byte(i++);
  // The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9. The second byte is read unchecked, since
  // shapesDirectly() has made sure it exists.
  const char32_t c = (static_cast<char32_t>(byte(i) & 0x1F) << 6) | (byte(i + 1) & 0x3F);
  i += 2;
  return c;
}

// Leaves out control characters and the soft hyphen, 0xAD. The upper limit of 0x17F fits in two
// UTF-8 bytes, as decodeAt() needs.
bool accepted(char32_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0x17F && c != 0xAD); }

// A HarfBuzz font per face, made as libraqm makes its own and kept in step with the face's size.
struct KeptFont {
  // Faces are recognised by address, so a face must stay alive and in place while its slot is in
  // use.
  const FontFace* face = nullptr;
  hb_font_t* font = nullptr;
  FT_Fixed xScale = 0;
  FT_Fixed yScale = 0;
};

struct Shaper {
  hb_buffer_t* buffer = hb_buffer_create();
  // Every face the catalog can open has its slot.
  std::array<KeptFont, 2 * static_cast<std::size_t>(FontFamily::Count) + 1> fonts{};
  std::vector<std::uint32_t> codePoints;
  std::vector<std::uint32_t> offsets;

  Shaper() = default;
  Shaper(const Shaper&) = delete;
  Shaper& operator=(const Shaper&) = delete;
  ~Shaper() {
    for (KeptFont& kept : fonts) hb_font_destroy(kept.font);
    hb_buffer_destroy(buffer);
  }

  hb_font_t* fontFor(const FontFace& face) {
    KeptFont* slot = nullptr;
    // Slots fill from the front and are never released, so the first empty one proves that the
    // face has no slot yet.
    for (KeptFont& kept : fonts) {
      if (kept.face == &face || !kept.face) {
        slot = &kept;
        break;
      }
    }
    if (!slot) return nullptr;
    if (!slot->face) {
      slot->face = &face;
      slot->font = hb_ft_font_create_referenced(face.face);
      hb_ft_font_set_load_flags(slot->font, FT_LOAD_NO_HINTING);
      slot->xScale = face.face->size->metrics.x_scale;
      slot->yScale = face.face->size->metrics.y_scale;
    }
    const FT_Size_Metrics& m = face.face->size->metrics;
    if (m.x_scale != slot->xScale || m.y_scale != slot->yScale) {
      // HarfBuzz holds on to the scale it took from the FreeType face, so after a size change it
      // would go on giving advances for the old size.
      hb_ft_font_changed(slot->font);
      slot->xScale = m.x_scale;
      slot->yScale = m.y_scale;
    }
    return slot->font;
  }
};

Shaper& shaper() {
  // One per thread, because the buffer and the vectors are overwritten by each call.
  thread_local Shaper kept;
  return kept;
}

// The script libraqm gives a line of Latin and shared characters: Latin when it has a letter,
// shared characters (digits, punctuation) taking the script around them; Common when it has none.
hb_script_t lineScript(const std::vector<std::uint32_t>& codePoints) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  for (std::uint32_t c : codePoints) {
    if (hb_unicode_script(unicode, c) == HB_SCRIPT_LATIN) return HB_SCRIPT_LATIN;
  }
  return HB_SCRIPT_COMMON;
}

}  // namespace

bool shapesDirectly(std::string_view line) {
  if (!enabled) return false;
  for (std::size_t i = 0; i < line.size();) {
    const auto b = static_cast<unsigned char>(line[i]);
    // Rejects anything but a two-byte lead, and a lead at the very end of the line, before
    // decodeAt() reads the next byte.
    if (b >= 0x80 && ((b & 0xE0) != 0xC0 || i + 1 >= line.size())) return false;
    const char32_t c = decodeAt(line, i);
    if (!accepted(c)) return false;
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    if (script != HB_SCRIPT_LATIN && script != HB_SCRIPT_COMMON) return false;
  }
  return true;
}

bool shapeDirectly(std::string_view line, const FontFace& face, std::string_view languageTag, std::size_t base,
                   std::vector<PositionedGlyph>& out, float& width) {
  out.clear();
  Shaper& s = shaper();
  hb_font_t* font = s.fontFor(face);
  // Every slot belongs to another face: `out` is then empty and `width` untouched.
  if (!font) return false;
  s.codePoints.clear();
  s.offsets.clear();
  for (std::size_t i = 0; i < line.size();) {
    // Remembers the byte where each code point starts, since HarfBuzz will report clusters as
    // indices into codePoints.
    s.offsets.push_back(static_cast<std::uint32_t>(i));
    s.codePoints.push_back(decodeAt(line, i));
  }
  const hb_script_t script = lineScript(s.codePoints);
  ++directCounter;

  hb_buffer_t* buffer = s.buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, s.codePoints.data(), static_cast<int>(s.codePoints.size()), 0,
                      static_cast<int>(s.codePoints.size()));
  hb_buffer_set_script(buffer, script);
  hb_buffer_set_language(
      buffer, languageTag.empty() ? hb_language_get_default()
                                  : hb_language_from_string(languageTag.data(), static_cast<int>(languageTag.size())));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT |
                                                             HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES));
  hb_shape_full(font, buffer, nullptr, 0, nullptr);

  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, nullptr);
  out.reserve(count);
  // HarfBuzz positions are in 1/64 pixel here, so an advance of 640 moves the pen 10 pixels.
  // Offsets shift a single glyph without moving the pen.
  float pen = 0.0f;
  for (unsigned i = 0; i < count; ++i) {
    PositionedGlyph pg;
    pg.face = &face;
    pg.index = info[i].codepoint;
    pg.position = {pen + static_cast<float>(pos[i].x_offset) / 64.0f, static_cast<float>(pos[i].y_offset) / 64.0f};
    // Turns the cluster back into a byte position in the caller's text: in a line whose first
    // letter takes two bytes, cluster 1 is byte 2, and with a base of 10 it becomes 12.
    pg.cluster = static_cast<std::uint32_t>(s.offsets[info[i].cluster] + base);
    pg.advance = static_cast<float>(pos[i].x_advance) / 64.0f;
    out.push_back(pg);
    pen += static_cast<float>(pos[i].x_advance) / 64.0f;
  }
  width = pen;
  return true;
}

// Only shapesDirectly() looks at this switch; shapeDirectly() works either way.
void setDirectShaping(bool on) { enabled = on; }
bool directShapingEnabled() { return enabled; }
std::uint64_t directShapesMade() { return directCounter; }

}  // namespace engine::text
