#pragma once

#include <ostream>

#include "app/text_check/scene_probe.h"

// `--check-texts`, for translators: for each of the 30 languages, builds the main menu and the
// game scene as a player in that language gets them and prints one line per problem on `out`:
// a row, cell or text missing where the game reads one, a number where it needs a text, a
// character the language's font cannot draw, a label whose text does not fit its box even
// wrapped and shrunk to the floor. A summary line ends the report. Returns the exit status:
// 0 when nothing was found, 1 otherwise.
int checkTexts(std::ostream& out);
// The same over the scenes that `registry` makes (tests bring scenes of their own).
int checkTexts(std::ostream& out, const SceneRegistry& registry);
