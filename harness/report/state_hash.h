#pragma once

#include <string>

namespace engine {
class Runtime;
}

// A fingerprint of what a run leaves behind, as 16 hex digits: every object (name, tag, active
// flag, place in the tree and full local transform), every rigid body's linear and angular
// velocity, the tower game's counters and outcome flags, the tallies of the run, the time scale
// and every stored preference. Two runs that end alike give the same hash; a turned tower, a
// moving ball or one point more gives another.
std::string stateHash(engine::Runtime& runtime);
