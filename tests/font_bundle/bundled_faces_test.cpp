// The list of bundled faces names, for each family and weight, the Debian face the desktop opens
// for it: the cut is made from the face the game's texts were measured in.

#include "platform/ui/text/bundled_faces.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/text/font_catalog.h"

namespace {

using engine::text::BundledFace;
using engine::text::FontCatalog;

TEST(BundledFaces, EachIsTheDebianFaceOfItsFamilyAndWeight) {
  FontCatalog& catalog = FontCatalog::instance();
  for (const BundledFace& bundled : engine::text::bundledFaces()) {
    const std::string name = bundled.file;
    FT_Face source = nullptr;
    ASSERT_EQ(FT_New_Face(catalog.library(), bundled.source, bundled.sourceIndex, &source), 0) << name;
    EXPECT_STREQ(source->family_name, engine::text::familyName(bundled.family)) << name;
    EXPECT_EQ((source->style_flags & FT_STYLE_FLAG_BOLD) != 0, bundled.bold) << name;
    FT_Done_Face(source);

    const engine::text::FontFace* opened = catalog.face(bundled.family, bundled.bold);
    ASSERT_NE(opened, nullptr) << name;
    EXPECT_EQ(opened->file, bundled.source) << name << ": the desktop opens another file";
    EXPECT_EQ(opened->index, bundled.sourceIndex) << name << ": the desktop opens another face of the file";
  }
}

TEST(BundledFaces, EveryFamilyHasBothWeightsOnce) {
  for (std::size_t f = 0; f < static_cast<std::size_t>(engine::text::FontFamily::Count); ++f) {
    for (bool bold : {false, true}) {
      const auto family = static_cast<engine::text::FontFamily>(f);
      const BundledFace* face = engine::text::bundledFace(family, bold);
      ASSERT_NE(face, nullptr) << engine::text::familyName(family) << (bold ? " bold" : "");
      EXPECT_EQ(face->family, family);
      EXPECT_EQ(face->bold, bold);
    }
  }
}

}  // namespace
