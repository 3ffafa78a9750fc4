#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input_state.h"

// A scripted input file for end-to-end runs. One action a line:
//
//   FRAME ACTION ARGUMENTS      # the frame counts from 0, the first frame the game runs
//   +N    ACTION ARGUMENTS      # N frames after the line before
//
//   pointer-down X Y | pointer-move X Y | pointer-up X Y   canvas pixels, origin bottom left;
//                                                          no farther off the canvas than its
//                                                          own size
//   key-down KEY | key-up KEY                              escape, space or return
//   button-down NAME | button-up NAME                      a named input button, e.g. Fire1
//   click OBJECT NAME                                      clicks the UI button on that object
//   app-pause | app-resume                                 the application goes away and comes back
//   touches [ID PHASE X Y DX DY]...                        every finger down (none: no words),
//                                                          held, stationary, until the next such
//                                                          line; PHASE is began, moved,
//                                                          stationary, ended or canceled;
//                                                          positions as the pointer's
//   type TEXT | erase                                      text typed into the focused field (bytes
//                                                          '%', '#' and below '!' as %XX) | Backspace
//   quit                                                   the window is closed
//   frame-time SECONDS                                     this frame and the later ones last
//                                                          SECONDS (until the next such line;
//                                                          before the first: 1/60 s)
//   end [HASH]                                             the run stopped before this frame, in
//                                                          the state of that state_hash
//
//   option --NAME[=VALUE]                                  (no frame) an option of the recorded
//                                                          run, applied again when it is replayed
//
// Blank lines and everything after '#' are ignored. Frames never go backwards. A recording
// (--record) writes every line kind; coordinates and times in the shortest form that reads back
// to the same float.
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
  AppResume,
  Touches,
  Type,
  Erase,
  Quit,
  FrameTime,
  End
};

struct Step {
  std::int64_t frame = 0;
  Action action = Action::Click;
  glm::vec2 point{0.0f};
  engine::Key key = engine::Key::Escape;
  std::string name;  // a button's or object's name, the typed text, end's hash
  std::vector<engine::Touch> touches;
  float seconds = 0.0f;
  // 64 bits: a script may hold more lines than an int counts.
  std::int64_t line = 0;
};

struct Script {
  std::vector<Step> steps;  // in frame order
  // The option lines, each as one command-line word ("--seed=7").
  std::vector<std::string> options;
};

struct ParseResult {
  std::optional<Script> script;
  std::string error;  // "LINE: what is wrong", set when script is empty
};

// `linesBefore`: the lines of the file that come before `in`, so that errors and steps carry
// the file's own line numbers.
ParseResult parse(std::istream& in, std::int64_t linesBefore = 0);
// The words of each line kind, as parse reads them back.
std::string keyName(engine::Key key);
std::string touchPhaseName(engine::TouchPhase phase);
// Shortest text that reads back as the same float.
std::string number(float value);
// Typed text as one word, and back; nullopt for a broken %XX.
std::string escapedText(std::string_view utf8);
std::optional<std::string> unescapedText(std::string_view word);
// Reads and parses a file; the error names the file.
ParseResult load(const std::string& path);

}  // namespace input_script
