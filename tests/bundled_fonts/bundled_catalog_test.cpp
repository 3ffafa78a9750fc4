// The text layer as the browser and the phone build it: every face comes from the bundle among
// the assets, and a face missing from it is said plainly while Noto Sans stands in, as a missing
// family does on the desktop.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/assets.h"
#include "platform/ui/text/bundled_faces.h"
#include "platform/ui/text/font_catalog.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::text::BundledFace;
using engine::text::FontCatalog;
using engine::text::FontFamily;

const fs::path kBundle = RINGFALL_FONT_BUNDLE;

TEST(BundledCatalog, OpensEveryFaceFromTheBundle) {
  engine::setAssetOverlay(kBundle);
  for (const BundledFace& bundled : engine::text::bundledFaces()) {
    const engine::text::FontFace* face = FontCatalog::instance().face(bundled.family, bundled.bold);
    const std::string name = bundled.file;
    ASSERT_NE(face, nullptr) << name;
    EXPECT_TRUE(face->exact) << name;
    EXPECT_EQ(face->family, bundled.family) << name;
    EXPECT_EQ(face->bold, bundled.bold) << name;
    EXPECT_EQ(fs::path(face->file), kBundle / "fonts" / bundled.file) << name;
    EXPECT_EQ(face->index, 0) << name;
  }
  engine::setAssetOverlay({});
}

// A bundle that holds only some of the faces, in a folder of its own.
void partialBundle(const fs::path& folder, bool withSans) {
  fs::create_directories(folder / "fonts");
  for (const BundledFace& bundled : engine::text::bundledFaces()) {
    if (withSans && bundled.family == FontFamily::Sans)
      fs::copy_file(kBundle / "fonts" / bundled.file, folder / "fonts" / bundled.file);
  }
}

// Each case runs in a fresh process: the catalog keeps what it opened for the life of one.
TEST(BundledCatalog, AMissingFaceIsSaidAndNotoSansStandsIn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    bool withSans;
    FontFamily asked;
    bool someFace;  // whether a face comes back at all
    const char* said;
  };
  const Case cases[] = {
      {"Thai missing", true, FontFamily::Thai, true,
       "text: the bundled font fonts/NotoSansThai-Regular.ttf \\(Noto Sans Thai\\) is missing from the assets"},
      {"everything missing", false, FontFamily::Thai, false, "text: no font could be opened; labels stay empty"},
  };
  for (const Case& c : cases) {
    testing_support::TempDir folder;
    partialBundle(folder.path(), c.withSans);
    EXPECT_EXIT(
        {
          engine::setAssetOverlay(folder.path());
          FontCatalog& catalog = FontCatalog::instance();
          const engine::text::FontFace* face = catalog.face(c.asked, false);
          const bool sansStandsIn = face && face == catalog.face(FontFamily::Sans, false) &&
                                    fs::path(face->file).parent_path() == folder.path() / "fonts";
          std::exit((c.someFace ? sansStandsIn : face == nullptr) ? 0 : 1);
        },
        testing::ExitedWithCode(0), c.said)
        << c.name;
  }
}

}  // namespace
