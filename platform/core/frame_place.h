#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The frame's phases that systems take part in, in the order Runtime::runFrame runs them. The
// components' own hooks (starts, updates, delayed calls, late updates) run between Physics and
// Draw; docs/architecture.md lays out the whole frame.
enum class FramePhase : std::uint8_t {
  // System::beginFrame: the backend's events become this frame's input, then the harness's
  // drivers write theirs as a player would and its watchers look at what the last frame left.
  // Game code runs here only for a script's click of a button by name.
  Input,
  // System::beginFrame: what the frame's input sets off in game code: the UI's clicks run the
  // button handlers, and the game services' completion handlers (sign-in results) run.
  Handlers,
  // System::physicsStep and System::deliverNotices, at every fixed step after the components'
  // fixed updates.
  Physics,
  // System::render.
  Draw,
};

std::string_view phaseName(FramePhase phase);

// A system's place in the frame: its phase, then its rank within the phase. Systems of one place
// run in the order they were added.
struct FramePlace {
  FramePhase phase;
  std::uint8_t rank;
  std::string_view name;

  friend constexpr bool operator<(const FramePlace& a, const FramePlace& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.rank < b.rank;
  }
};

// Every place of the frame, in frame order. Each system names its own (System::place); the table
// of "The frame" in docs/architecture.md is this one, and a test holds them together.
namespace frame {
// The window's events: pointer, keys, touches, typed text, focus and quit.
inline constexpr FramePlace kWindowEvents{FramePhase::Input, 0, "window events"};
// A script or a recording played into the input where the window would write it.
inline constexpr FramePlace kScriptedInput{FramePhase::Input, 1, "scripted input"};
// Counters of outcomes that read the state the last frame left, before any driver acts on it.
inline constexpr FramePlace kWatchers{FramePhase::Input, 2, "watchers"};
// Bots that play through the input state, as a player would.
inline constexpr FramePlace kBots{FramePhase::Input, 3, "bots"};
// Jobs of the harness that drive the stores rather than the input.
inline constexpr FramePlace kHarnessJobs{FramePhase::Input, 4, "harness jobs"};
// Clicks, drags, focus and typing of the UI, once every writer of the input is done.
inline constexpr FramePlace kUiInput{FramePhase::Handlers, 0, "ui input"};
// The game services' results and screens, after the UI, so that their screens see the frame's
// back key.
inline constexpr FramePlace kServiceResults{FramePhase::Handlers, 1, "service results"};
inline constexpr FramePlace kPhysics3D{FramePhase::Physics, 0, "3d physics"};
inline constexpr FramePlace kPhysics2D{FramePhase::Physics, 1, "2d physics"};
// The one renderer of a run: the window's, or the headless one.
inline constexpr FramePlace kRenderer{FramePhase::Draw, 0, "renderer"};
}  // namespace frame

}  // namespace engine
