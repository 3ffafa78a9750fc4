// The cut faces set the game's texts exactly as the whole Debian fonts do: the translators'
// check finds nothing they cannot draw, and Arabic, Thai, Hindi and Japanese come out of shaping
// with the same glyphs' advances and offsets, face by face.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "harness/text_check/text_check.h"
#include "platform/core/assets.h"
#include "tests/bundled_fonts/shaped_texts.h"

namespace {

// The lines the helper prints with the desktop's whole fonts.
std::vector<std::string> shapedInWholeFonts(const std::string& language) {
  std::vector<std::string> lines;
  const std::string command = std::string(RINGFALL_PRINT_SHAPING) + " " + language;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return lines;
  std::string line;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) {
    line += buffer.data();
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      lines.push_back(line);
      line.clear();
    }
  }
  EXPECT_EQ(pclose(pipe), 0) << command;
  return lines;
}

TEST(CutShaping, TheTextCheckFindsNothingWithOnlyTheBundle) {
  engine::setAssetOverlay(RINGFALL_FONT_BUNDLE);
  std::ostringstream report;
  EXPECT_EQ(checkTexts(report), 0) << report.str();
  engine::setAssetOverlay({});
}

TEST(CutShaping, ArabicThaiHindiAndJapaneseShapeAsInTheWholeFonts) {
  engine::setAssetOverlay(RINGFALL_FONT_BUNDLE);
  for (const char* language : {"ar", "th", "hi", "ja"}) {
    const std::vector<std::string> whole = shapedInWholeFonts(language);
    const std::vector<std::string> cut = bundled_fonts_testing::shapedTexts(language);
    EXPECT_GT(whole.size(), 20u) << language << ": too few texts shaped";
    ASSERT_EQ(cut.size(), whole.size()) << language;
    for (std::size_t i = 0; i < cut.size(); ++i) EXPECT_EQ(cut[i], whole[i]) << language;
  }
  engine::setAssetOverlay({});
}

}  // namespace
