// print_shaping LANGUAGE: the shaped texts of the language (shaped_texts.h) set in the desktop's
// whole fonts, one a line, for the bundled fonts' tests to hold the cut faces to.

#include <iostream>

#include "tests/bundled_fonts/shaped_texts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: print_shaping LANGUAGE\n";
    return 2;
  }
  for (const std::string& line : bundled_fonts_testing::shapedTexts(argv[1])) std::cout << line << '\n';
  return 0;
}
