#pragma once

#include "platform/core/component.h"

// Sets the game-services client up (asking for an ID token) and activates it on the first frame.
// Its sign-in reports only to the log.
class GoogleLogin : public engine::Component {
 public:
  void start() override;

  void Signln();
};
