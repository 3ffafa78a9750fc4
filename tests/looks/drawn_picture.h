#pragma once

#include <string>

#include "tests/support/png_picture.h"

namespace looks {

using testing_support::lightness;
using testing_support::Picture;

// Runs the game with --screenshot and `options` in a fresh data folder; `script` (input-script
// lines) is played when not empty. An empty picture when the run failed.
Picture shoot(const std::string& options, const std::string& script = "");

}  // namespace looks
