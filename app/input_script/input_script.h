#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input_state.h"

// A scripted input file for end-to-end runs. One action a line:
//
//   FRAME ACTION ARGUMENTS      # the frame counts from 0, the first frame the game runs
//   +N    ACTION ARGUMENTS      # N frames after the line before
//
//   pointer-down X Y | pointer-move X Y | pointer-up X Y   canvas pixels, origin bottom left
//   key-down KEY | key-up KEY                              escape, space or return
//   button-down NAME | button-up NAME                      a named input button, e.g. Fire1
//   click OBJECT NAME                                      clicks the UI button on that object
//   app-pause | app-resume                                 the application goes away and comes back
//
// Blank lines and everything after '#' are ignored. Frames never go backwards.
namespace input_script {

enum class Action {
  PointerDown,
  PointerMove,
  PointerUp,
  KeyDown,
  KeyUp,
  ButtonDown,
  ButtonUp,
  Click,
  AppPause,
  AppResume
};

struct Step {
  std::int64_t frame = 0;
  Action action = Action::Click;
  glm::vec2 point{0.0f};
  engine::Key key = engine::Key::Escape;
  std::string name;
  int line = 0;
};

struct Script {
  std::vector<Step> steps;  // in frame order
};

struct ParseResult {
  std::optional<Script> script;
  std::string error;  // "LINE: what is wrong", set when script is empty
};

ParseResult parse(std::istream& in);
// Reads and parses a file; the error names the file.
ParseResult load(const std::string& path);

}  // namespace input_script
