#pragma once

#include <ostream>

#include "harness/text_check/scene_probe.h"

// `--check-texts`, for translators: for each of the 30 languages, builds the four scenes (the
// main menu, the tower game, the ball throw and the flight) as a player in that language gets
// them and prints one line per problem on `out`: a row, cell or text missing or empty where the
// game reads one, a number where it needs a text, a character the language's font cannot draw,
// a label whose text does not fit its box even wrapped and shrunk to the floor (a word cut in
// two, or letters touching the box's edge), and a row of buttons whose captions are set at
// different sizes. A summary line ends the report. Returns the exit status: 0 when nothing was
// found, 1 otherwise.
int checkTexts(std::ostream& out);
// The same over the scenes that `registry` makes (tests bring scenes of their own).
int checkTexts(std::ostream& out, const SceneRegistry& registry);
