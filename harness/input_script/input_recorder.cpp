/*
 * Turns listener calls into script lines, gathers them in memory and writes them out in batches.
 * Each line carries the current frame number, which frameBegan advances, so that call has to come
 * before the input of its frame. The header goes out ahead of the first frame, and finish adds the
 * closing line after the last one.
 */
#include "harness/input_script/input_recorder.h"

#include <cerrno>
#include <cstring>

#include "harness/input_script/input_script.h"
#include "platform/core/log.h"

// Opening with "w" empties an earlier recording at that path. The recorder owns the file from here
// and closes it in its destructor.
std::unique_ptr<InputRecorder> InputRecorder::open(const std::string& path, float defaultFrameSeconds,
                                                   std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    error = "cannot write the recording '" + path + "': " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<InputRecorder>(new InputRecorder(file, defaultFrameSeconds));
}

InputRecorder::~InputRecorder() {
  // Lines of the last frame may still be waiting, and must be written before the file closes.
  flush();
  std::fclose(file_);
}

void InputRecorder::writeHeader(const std::vector<std::string>& options) {
  pending_ +=
      "# A recorded run of Ringfall. Replay it with: ringfall --headless --input THIS_FILE\n"
      "# The options below are applied again; options on the replay's command line come after them.\n";
  for (const std::string& option : options) pending_ += "option " + option + "\n";
  flush();
}

void InputRecorder::finish(std::int64_t frames, std::string_view stateHash) {
  // Frames count from 0, so after three frames, 0 to 2, the closing line is numbered 3.
  frame_ = frames;
  line("end", stateHash);
  flush();
}

void InputRecorder::frameBegan(float seconds) {
  // Writes the previous frame's lines before the number moves on; the first call takes it from -1
  // to 0.
  flush();
  ++frame_;
  // The stored time starts as the replay's default, so a run that keeps to it writes no frame-time
  // lines at all.
  if (seconds == frameSeconds_) return;
  frameSeconds_ = seconds;
  line("frame-time", input_script::number(seconds));
}

void InputRecorder::pointerPressed(glm::vec2 at) { point("pointer-down", at); }
void InputRecorder::pointerMoved(glm::vec2 at) { point("pointer-move", at); }
void InputRecorder::pointerReleased(glm::vec2 at) { point("pointer-up", at); }
void InputRecorder::buttonPressed(std::string_view name) { line("button-down", name); }
void InputRecorder::buttonReleased(std::string_view name) { line("button-up", name); }
void InputRecorder::keyPressed(engine::Key key) { line("key-down", input_script::keyName(key)); }
void InputRecorder::keyReleased(engine::Key key) { line("key-up", input_script::keyName(key)); }

// Six words per finger, as the parser expects. No fingers gives a bare "touches", which reads back
// as an empty list.
void InputRecorder::touchesSet(const std::vector<engine::Touch>& touches) {
  std::string words;
  for (const engine::Touch& t : touches) {
    if (!words.empty()) words += ' ';
    words += std::to_string(t.fingerId) + ' ' + input_script::touchPhaseName(t.phase) + ' ' +
             input_script::number(t.position.x) + ' ' + input_script::number(t.position.y) + ' ' +
             input_script::number(t.deltaPosition.x) + ' ' + input_script::number(t.deltaPosition.y);
  }
  line("touches", words);
}

void InputRecorder::textTyped(std::string_view utf8) {
  // The parser refuses a "type" line without a word, so empty text is left out.
  if (!utf8.empty()) line("type", input_script::escapedText(utf8));
}

void InputRecorder::textErased() { line("erase"); }
void InputRecorder::appPaused(bool paused) { line(paused ? "app-pause" : "app-resume"); }
void InputRecorder::quitAsked() { line("quit"); }
void InputRecorder::buttonClicked(std::string_view objectName) { line("click", objectName); }

void InputRecorder::line(std::string_view action, std::string_view arguments) {
  // Input before the first frame (none comes) would land in frame 0.
  pending_ += std::to_string(frame_ < 0 ? 0 : frame_);
  pending_ += ' ';
  pending_ += action;
  if (!arguments.empty()) {
    pending_ += ' ';
    pending_ += arguments;
  }
  pending_ += '\n';
}

void InputRecorder::point(std::string_view action, glm::vec2 at) {
  line(action, input_script::number(at.x) + ' ' + input_script::number(at.y));
}

// After one failure nothing more is written and the error is not logged again, but the pending
// text is still dropped so that it cannot grow for the rest of the run.
void InputRecorder::flush() {
  if (!pending_.empty() && !failed_ &&
      (std::fwrite(pending_.data(), 1, pending_.size(), file_) != pending_.size() || std::fflush(file_) != 0)) {
    // A full disk ends the recording, not the run.
    failed_ = true;
    engine::log::error("the recording could not be written on: " + std::string(std::strerror(errno)));
  }
  pending_.clear();
}
