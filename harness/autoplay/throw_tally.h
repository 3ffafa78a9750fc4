#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/system.h"

namespace engine {
class Runtime;
}

// Counts the baskets of the ball-throw game as they happen, whoever plays, over every visit of
// the scene in the run.
class ThrowTally final : public engine::System {
 public:
  engine::FramePlace place() const override { return engine::frame::kWatchers; }
  std::string_view name() const override { return "ThrowTally"; }
  // The tally of a runtime, made and registered on first use.
  static ThrowTally& of(engine::Runtime& runtime);

  // Looks at the game's score; called at the start of every frame and once more before the
  // count is read at the end of a run.
  void observe();
  void beginFrame(engine::InputState& /*input*/) override { observe(); }

  std::int64_t baskets() const { return baskets_; }

 private:
  engine::ObjectHandle game_;
  std::int32_t seen_ = 0;
  std::int64_t baskets_ = 0;
};
