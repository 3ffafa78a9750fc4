/*
 * Ties a font family and weight to the cut file that the bundle carries, and to the Debian file
 * and face index that file is cut from. One function hands out the whole constant table, the other
 * searches it for a single family and weight. Nothing here opens a file or changes state, so the
 * calls need no order and no setup.
 */
#include "platform/ui/text/bundled_faces.h"

#include <array>

namespace engine::text {
namespace {

// Debian's fonts-noto-core and fonts-noto-cjk. The CJK collection orders its faces JP, KR, SC, TC (then HK and the
// monospaced ones); each cut face is a single font file of its own.
constexpr std::array kFaces = {
    BundledFace{FontFamily::Sans, false, "NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                0},
    BundledFace{FontFamily::Sans, true, "NotoSans-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0},
    BundledFace{FontFamily::Arabic, false, "NotoSansArabic-Regular.ttf",
                "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", 0},
    BundledFace{FontFamily::Arabic, true, "NotoSansArabic-Bold.ttf",
                "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0},
    BundledFace{FontFamily::Hebrew, false, "NotoSansHebrew-Regular.ttf",
                "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf", 0},
    BundledFace{FontFamily::Hebrew, true, "NotoSansHebrew-Bold.ttf",
                "/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf", 0},
    BundledFace{FontFamily::Thai, false, "NotoSansThai-Regular.ttf",
                "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", 0},
    BundledFace{FontFamily::Thai, true, "NotoSansThai-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
                0},
    BundledFace{FontFamily::Devanagari, false, "NotoSansDevanagari-Regular.ttf",
                "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", 0},
    BundledFace{FontFamily::Devanagari, true, "NotoSansDevanagari-Bold.ttf",
                "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", 0},
    BundledFace{FontFamily::CjkJapanese, false, "NotoSansCJKjp-Regular.otf",
                "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0},
    BundledFace{FontFamily::CjkJapanese, true, "NotoSansCJKjp-Bold.otf",
                "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0},
    BundledFace{FontFamily::CjkKorean, false, "NotoSansCJKkr-Regular.otf",
                "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1},
    BundledFace{FontFamily::CjkKorean, true, "NotoSansCJKkr-Bold.otf",
                "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1},
    BundledFace{FontFamily::CjkSimplified, false, "NotoSansCJKsc-Regular.otf",
                "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
    BundledFace{FontFamily::CjkSimplified, true, "NotoSansCJKsc-Bold.otf",
                "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2},
    BundledFace{FontFamily::CjkTraditional, false, "NotoSansCJKtc-Regular.otf",
                "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 3},
    BundledFace{FontFamily::CjkTraditional, true, "NotoSansCJKtc-Bold.otf",
                "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 3},
};
// Two weights for each family before Count: nine families make 18 rows. A family added to the enum
// without its two rows stops the build. The check counts rows and does not compare them, so each
// pair of family and weight has to be kept distinct by hand.
static_assert(kFaces.size() == 2 * static_cast<std::size_t>(FontFamily::Count));

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run and needs no
// copy.
std::span<const BundledFace> bundledFaces() { return kFaces; }

// Walks the rows until family and weight both agree: CjkKorean in bold ends at
// NotoSansCJKkr-Bold.otf with source index 1. The pointer leads into the static table, so callers
// may keep it and must not free it.
const BundledFace* bundledFace(FontFamily family, bool bold) {
  for (const BundledFace& face : kFaces) {
    if (face.family == family && face.bold == bold) return &face;
  }
  // Reached for a value that has no rows, such as FontFamily::Count; bundledFont() turns this null
  // into an empty result.
  return nullptr;
}

}  // namespace engine::text
