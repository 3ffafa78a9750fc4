// font_ranges OUT_DIR: for each bundled face, writes OUT_DIR/<file>.unicodes, the characters the
// cut face must hold (one hexadecimal code point a line, as hb-subset's --unicodes-file reads
// them), and prints a line "file<TAB>source<TAB>face index<TAB>unicodes file<TAB>count".
// The faces are chosen as the game chooses them, over the whole Debian fonts the catalog opens
// here; a family that is not the listed Debian face ends the run with status 1.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/ui/text/bundled_faces.h"
#include "tools/web/font_ranges/face_characters.h"
#include "tools/web/font_ranges/game_texts.h"

namespace {

using engine::text::BundledFace;
using engine::text::FontFamily;

// The characters a face holds beyond the texts: ASCII everywhere (the digits and punctuation
// that numbers and names bring into any text), Latin, Greek and Cyrillic in Noto Sans (a
// player's name, the English that stands in for a missing text), the whole of the small Hebrew
// and Thai blocks (the Thai shaper splits SARA AM into two characters no text needs to hold), and
// the dotted circle that shapers set under a mark with nothing to sit on.
struct Range {
  FontFamily family;
  char32_t first;
  char32_t last;
};
constexpr Range kRanges[] = {
    {FontFamily::Sans, 0x0020, 0x024F},  // Basic Latin, Latin-1, Latin Extended-A and -B
    {FontFamily::Sans, 0x0300, 0x036F},  // combining accents
    {FontFamily::Sans, 0x0370, 0x04FF},  // Greek, Cyrillic
    {FontFamily::Sans, 0x1E00, 0x1EFF},  // Latin Extended Additional (Vietnamese)
    {FontFamily::Sans, 0x2000, 0x206F},  // general punctuation: dashes, quotes, the ellipsis
    {FontFamily::Sans, 0x20A0, 0x20CF},  // currency signs
    {FontFamily::Sans, 0xFFFD, 0xFFFD},  // what malformed text shows
    {FontFamily::Arabic, 0x0020, 0x007E},        {FontFamily::Arabic, 0x25CC, 0x25CC},
    {FontFamily::Hebrew, 0x0020, 0x007E},        {FontFamily::Hebrew, 0x0590, 0x05FF},
    {FontFamily::Hebrew, 0x25CC, 0x25CC},        {FontFamily::Thai, 0x0020, 0x007E},
    {FontFamily::Thai, 0x0E00, 0x0E7F},          {FontFamily::Thai, 0x25CC, 0x25CC},
    {FontFamily::Devanagari, 0x0020, 0x007E},    {FontFamily::Devanagari, 0x25CC, 0x25CC},
    {FontFamily::CjkJapanese, 0x0020, 0x007E},   {FontFamily::CjkKorean, 0x0020, 0x007E},
    {FontFamily::CjkSimplified, 0x0020, 0x007E}, {FontFamily::CjkTraditional, 0x0020, 0x007E},
};

// The cut is only right when the catalog's face is the one the bundle is cut from.
bool opensItsSource(const BundledFace& bundled) {
  const engine::text::FontFace* face = engine::text::FontCatalog::instance().face(bundled.family, bundled.bold);
  const std::string wanted = std::string(bundled.source) + " #" + std::to_string(bundled.sourceIndex);
  if (!face || !face->exact || face->family != bundled.family || face->bold != bundled.bold) {
    std::cerr << "font_ranges: " << familyName(bundled.family) << (bundled.bold ? " bold" : "")
              << " is not installed; it should be " << wanted << '\n';
    return false;
  }
  if (face->file != bundled.source || face->index != bundled.sourceIndex) {
    std::cerr << "font_ranges: " << familyName(bundled.family) << (bundled.bold ? " bold" : "") << " is " << face->file
              << " #" << face->index << " here, not " << wanted << '\n';
    return false;
  }
  return true;
}

bool writeList(const std::filesystem::path& path, const std::set<char32_t>& characters) {
  std::ofstream out(path);
  char hex[16];
  for (char32_t c : characters) {
    std::snprintf(hex, sizeof hex, "%04X\n", static_cast<unsigned>(c));
    out << hex;
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: font_ranges OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  bool sound = !error;
  if (error) std::cerr << "font_ranges: cannot make " << outDir << ": " << error.message() << '\n';
  for (const BundledFace& bundled : engine::text::bundledFaces()) sound = opensItsSource(bundled) && sound;
  if (!sound) return 1;

  FaceCharacters characters;
  for (const GameText& text : gameTexts()) characters.addText(text.text, text.language);
  for (const Range& range : kRanges) characters.addRange(range.family, range.first, range.last);

  const auto faces = engine::text::bundledFaces();
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const std::filesystem::path list = outDir / (std::string(faces[i].file) + ".unicodes");
    if (!writeList(list, characters.of(i))) {
      std::cerr << "font_ranges: cannot write " << list << '\n';
      return 1;
    }
    std::cout << faces[i].file << '\t' << faces[i].source << '\t' << faces[i].sourceIndex << '\t' << list.string()
              << '\t' << characters.of(i).size() << '\n';
  }
  return 0;
}
