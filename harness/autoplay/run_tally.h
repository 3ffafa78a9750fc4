#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/system.h"

namespace engine {
class Runtime;
}

// Counts the outcomes of tower runs as they happen, whoever plays: each level completed and
// each run lost, once per run.
class RunTally final : public engine::System {
 public:
  engine::FramePlace place() const override { return engine::frame::kWatchers; }
  std::string_view name() const override { return "RunTally"; }
  RunTally();
  // The tally of a runtime, made and registered on first use.
  static RunTally& of(engine::Runtime& runtime);

  // Looks at the level run's outcome flags; called at the start of every frame and once more
  // before the counts are read at the end of a run.
  void observe();
  void beginFrame(engine::InputState& /*input*/) override { observe(); }

  std::int64_t levelsCompleted() const { return levelsCompleted_; }
  std::int64_t runsLost() const { return runsLost_; }

 private:
  bool wasCompleted_;
  bool wasLost_;
  std::int64_t levelsCompleted_ = 0;
  std::int64_t runsLost_ = 0;
};
