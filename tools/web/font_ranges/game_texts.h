#pragma once

#include <string>
#include <vector>

// A text the game may draw, and the language key it is set in.
struct GameText {
  std::string text;
  std::string language;
};

// Every text cell of the game's tables in each display language's column, set in that language,
// and each language's own name, set in it as its button on the language panel is.
std::vector<GameText> gameTexts();
