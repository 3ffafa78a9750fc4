#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/ref.h"
#include "platform/online/game_services.h"

namespace engine {

class Runtime;

// One of the local client's own screens.
struct OverlayScreen {
  enum class Kind { Achievements, Leaderboards, Leaderboard };
  Kind kind = Kind::Achievements;
  std::string leaderboardId;  // for Leaderboard

  // "achievements", "leaderboards" or "leaderboard " and the identifier.
  std::string name() const;
};

// Draws the local client's screens over everything the game shows, its panels and banners
// included, as a phone's own screens cover the game: one UI tree kept across scene loads, whose
// whole face is one button, so that a tap anywhere calls `onTap`.
class GamesOverlay {
 public:
  // What the screen shows of each achievement: unlocked or not.
  using Unlocked = std::map<std::string, bool>;

  void show(Runtime& runtime, const OverlayScreen& screen, const ScreenTexts& texts, const Unlocked& unlocked,
            std::function<void()> onTap);
  void close(Runtime& runtime);

  // Above the banners' placeholders.
  static constexpr int kLayer = 2000;

 private:
  ObjectRef root_;
};

}  // namespace engine
