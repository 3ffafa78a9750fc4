#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <string_view>

#include "harness/autoplay/steering.h"
#include "harness/autoplay/tower_view.h"
#include "platform/core/handle.h"
#include "platform/core/system.h"

namespace engine {
class Runtime;
}
class RunTally;

// Plays the tower game the way a person does, only through the input state that a window
// backend would fill: it holds the pointer and slides it sideways to turn the tower, presses
// "Fire1" on a completed level, and taps the end-of-game screen's retry button after a lost
// run (a press and a release there, which the UI input turns into a click). With a number of levels it ends the run
// (asks the application to quit) once that many levels were completed and the next one has started.
// With `fromMenu` it also taps PLAY when it finds itself in the main menu, so that a run started
// there gets to the tower; a scripted run leaves the menus to its script.
class AutoplayBot final : public engine::System {
 public:
  engine::FramePlace place() const override { return engine::frame::kBots; }
  std::string_view name() const override { return "AutoplayBot"; }
  AutoplayBot(engine::Runtime& runtime, RunTally& tally, std::optional<std::int64_t> levels, bool fromMenu);

  // Makes the bot, owned by the runtime's services, and lets it play from the next frame.
  static AutoplayBot& install(engine::Runtime& runtime, std::optional<std::int64_t> levels, bool fromMenu = false);

  void beginFrame(engine::InputState& input) override;

 private:
  void steer(engine::InputState& input);
  // Moves the held finger sideways by `pixels`, putting it down afresh near a side.
  void slide(engine::InputState& input, float pixels);
  void let(engine::InputState& input);
  // Taps the end-of-game screen's retry button after a moment.
  void retry(engine::InputState& input);
  // Taps the main menu's PLAY button after a moment.
  void play(engine::InputState& input);
  // Taps the shown button `name` once `waited_` reaches `after` frames (a press, and a release in
  // the next frame), and again if the first tap did not take.
  void tapAfter(engine::InputState& input, const char* name, int after);

  engine::Runtime& runtime_;
  RunTally& tally_;
  std::optional<std::int64_t> levels_;
  bool fromMenu_;
  autoplay::TowerReader reader_;
  autoplay::SteeringLimits limits_;
  // The level run last seen, to notice a new run after a press of "Fire1".
  engine::ObjectHandle run_;
  bool advancing_ = false;
  // Levels that were completed and left for the next one.
  std::int64_t levelsAdvanced_ = 0;
  int waited_ = 0;
  glm::vec2 tapAt_{0.0f};
};
