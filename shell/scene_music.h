#pragma once

#include "platform/core/component.h"

// Starts the looping music of a scene on its first frame, from the audio source on its own
// object. While the stored sound switch is off the music stays stopped; the menus' sound-on
// button starts it.
class SceneMusic : public engine::Component {
 public:
  void start() override;
};
