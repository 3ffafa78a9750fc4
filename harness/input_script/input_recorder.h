#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_listener.h"

// Writes every input of a run, as it arrives in the frame, as an input script that plays the run
// again (see input_script.h): the options that shaped the run first, then each frame's input
// and, where it differs from the frame before, its time. Each frame's lines reach the file
// before the next frame starts, so a run that crashes leaves its recording up to its last frame.
class InputRecorder : public engine::InputListener {
 public:
  // Null with a one-line reason when the file cannot be written. `defaultFrameSeconds` is what
  // a replay takes for frames without a frame-time line.
  static std::unique_ptr<InputRecorder> open(const std::string& path, float defaultFrameSeconds, std::string& error);
  ~InputRecorder() override;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // The option lines, each one command-line word ("--seed=7").
  void writeHeader(const std::vector<std::string>& options);
  // The run stopped after `frames` frames in the state of that state_hash.
  void finish(std::int64_t frames, std::string_view stateHash);

  void frameBegan(float seconds) override;
  void pointerPressed(glm::vec2 at) override;
  void pointerMoved(glm::vec2 at) override;
  void pointerReleased(glm::vec2 at) override;
  void buttonPressed(std::string_view name) override;
  void buttonReleased(std::string_view name) override;
  void keyPressed(engine::Key key) override;
  void keyReleased(engine::Key key) override;
  void touchesSet(const std::vector<engine::Touch>& touches) override;
  void textTyped(std::string_view utf8) override;
  void textErased() override;
  void appPaused(bool paused) override;
  void quitAsked() override;
  void buttonClicked(std::string_view objectName) override;

 private:
  InputRecorder(std::FILE* file, float defaultFrameSeconds) : file_(file), frameSeconds_(defaultFrameSeconds) {}
  void line(std::string_view action, std::string_view arguments = {});
  void point(std::string_view action, glm::vec2 at);
  void flush();

  std::FILE* file_;
  float frameSeconds_;
  std::int64_t frame_ = -1;
  // The frame's lines, written out when the next frame begins.
  std::string pending_;
  bool failed_ = false;
};
