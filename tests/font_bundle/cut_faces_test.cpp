// The cut faces hold every character the game sets in them: each text of both tables in every
// language is laid out with the desktop's whole fonts, each character goes to the face whose glyph
// drew it, and the cut of that face (read back with FreeType) must have it. The Latin a player's
// name or a missing translation brings along is in Noto Sans, the digits in every face.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "localization/csv_reader.h"
#include "localization/language_table.h"
#include "localization/table_text.h"
#include "localization/text_tables.h"
#include "platform/ui/text/bundled_faces.h"
#include "platform/ui/text/font_catalog.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/utf8.h"

namespace {

namespace fs = std::filesystem;
using engine::text::BundledFace;
using engine::text::FontCatalog;
using engine::text::FontFace;

std::string codePoint(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// The cut faces, opened once.
class CutFaces {
 public:
  CutFaces() {
    for (const BundledFace& bundled : engine::text::bundledFaces()) {
      FT_Face face = nullptr;
      const fs::path path = fs::path(RINGFALL_FONT_BUNDLE) / "fonts" / bundled.file;
      EXPECT_EQ(FT_New_Face(FontCatalog::instance().library(), path.c_str(), 0, &face), 0) << path;
      faces_[&bundled] = face;
    }
  }
  ~CutFaces() {
    for (auto& [bundled, face] : faces_) {
      if (face) FT_Done_Face(face);
    }
  }
  CutFaces(const CutFaces&) = delete;
  CutFaces& operator=(const CutFaces&) = delete;

  // Whether the cut of the whole face `whole` has `c`; true when the whole face lacks it too.
  bool holds(const FontFace& whole, char32_t c) const {
    if (FT_Get_Char_Index(whole.face, c) == 0) return true;
    const BundledFace* bundled = engine::text::bundledFace(whole.family, whole.bold);
    const auto it = faces_.find(bundled);
    return it != faces_.end() && it->second && FT_Get_Char_Index(it->second, c) != 0;
  }

 private:
  std::map<const BundledFace*, FT_Face> faces_;
};

// The characters of the text each face drew, as "U+0627 in NotoSansArabic-Bold.ttf".
std::vector<std::string> missingCharacters(const CutFaces& cut, const std::string& text, std::string_view language,
                                           bool bold) {
  engine::text::TextStyle style;
  style.bold = bold;
  style.language = language;
  const engine::text::TextLayout layout = engine::text::layoutText(text, style);
  // A glyph's cluster is the offset of the first character it stands for; the characters up to
  // the next cluster are drawn with it.
  std::map<std::uint32_t, const FontFace*> clusters;
  for (const engine::text::TextLine& line : layout.lines) {
    for (const engine::text::PositionedGlyph& glyph : line.glyphs) clusters.emplace(glyph.cluster, glyph.face);
  }
  std::vector<std::string> missing;
  for (const engine::text::CodePoint& cp : engine::text::decodeUtf8(text)) {
    auto it = clusters.upper_bound(static_cast<std::uint32_t>(cp.offset));
    if (cp.value == '\n' || it == clusters.begin()) continue;
    const FontFace* face = std::prev(it)->second;
    if (face && !cut.holds(*face, cp.value))
      missing.push_back(codePoint(cp.value) + " in " + engine::text::bundledFace(face->family, face->bold)->file);
  }
  return missing;
}

TEST(CutFaces, HoldEveryCharacterOfEveryLanguagesTexts) {
  const CutFaces cut;
  std::map<std::string, CsvTable> tables;
  for (std::string_view name : text_tables::kGameTables) tables[std::string(name)] = CSVReader::Read(name);
  for (const Language& language : languageTable()) {
    std::size_t texts = 0;
    std::set<std::string> faults;
    const auto check = [&](const std::string& text, const std::string& where) {
      ++texts;
      for (bool bold : {false, true}) {
        for (const std::string& missing : missingCharacters(cut, text, language.key, bold))
          faults.insert(missing + " (" + where + ")");
      }
    };
    for (const auto& [name, table] : tables) {
      for (std::size_t row = 0; row < table.size(); ++row) {
        if (const TableText cell = tableText(table, row, language.key))
          check(*cell.text, name + " row " + std::to_string(row));
      }
    }
    check(std::string(language.ownName), "the language's own name");
    EXPECT_GT(texts, 50u) << language.key;
    for (const std::string& fault : faults) ADD_FAILURE() << language.key << ": " << fault;
  }
}

TEST(CutFaces, NotoSansHoldsLatinAndEveryFaceTheDigits) {
  const CutFaces cut;
  FontCatalog& catalog = FontCatalog::instance();
  struct Case {
    const char* name;
    bool sansOnly;
    char32_t first;
    char32_t last;
  };
  const Case cases[] = {
      {"digits", false, U'0', U'9'}, {"ASCII punctuation", false, U'!', U'/'}, {"Basic Latin", true, 0x20, 0x7E},
      {"Latin-1", true, 0xA0, 0xFF}, {"Latin Extended-A", true, 0x100, 0x17F},
  };
  for (const Case& c : cases) {
    for (const BundledFace& bundled : engine::text::bundledFaces()) {
      if (c.sansOnly && bundled.family != engine::text::FontFamily::Sans) continue;
      const FontFace* whole = catalog.face(bundled.family, bundled.bold);
      ASSERT_NE(whole, nullptr) << bundled.file;
      for (char32_t ch = c.first; ch <= c.last; ++ch)
        EXPECT_TRUE(cut.holds(*whole, ch)) << c.name << ": " << bundled.file << " lacks " << codePoint(ch);
    }
  }
}

}  // namespace
