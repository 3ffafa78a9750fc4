#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input_state.h"

namespace engine {

// Sees every input a run is handed, in the order it arrives, starting with each frame's time:
// what a recorder of the run needs. The input state reports what is written to it; a writer that
// hands input elsewhere (typed text to the UI's field, the application's pause, a quit, a click
// by name) reports that itself.
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void frameBegan(float seconds) = 0;
  virtual void pointerPressed(glm::vec2 at) = 0;
  virtual void pointerMoved(glm::vec2 at) = 0;
  virtual void pointerReleased(glm::vec2 at) = 0;
  virtual void buttonPressed(std::string_view name) = 0;
  virtual void buttonReleased(std::string_view name) = 0;
  virtual void keyPressed(Key key) = 0;
  virtual void keyReleased(Key key) = 0;
  // Only when they differ from the touches carried over from the frame before.
  virtual void touchesSet(const std::vector<Touch>& touches) = 0;
  virtual void textTyped(std::string_view utf8) = 0;
  virtual void textErased() = 0;
  virtual void appPaused(bool paused) = 0;
  virtual void quitAsked() = 0;
  virtual void buttonClicked(std::string_view objectName) = 0;
};

}  // namespace engine
