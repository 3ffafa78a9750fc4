#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/system.h"

namespace engine {
class Runtime;
}

// A test of the saved stores, for runs that are killed on purpose: it signs in, then counts up
// from the step the preferences hold, each step saving its preferences and then reporting its
// achievement (see written_state.h), and logs every finished save ("store writes: preferences
// saved N", "store writes: achievements saved N"). The achievement of the step it starts from is
// reported again first, in case a kill came between the two saves. After step `lastStep` it asks
// the run to quit. A save that was not made (a refused report, a folder that another game holds
// or that refuses writes) is logged as not saved and ends the writing.
class StoreWriter final : public engine::System {
 public:
  engine::FramePlace place() const override { return engine::frame::kHarnessJobs; }
  std::string_view name() const override { return "StoreWriter"; }
  explicit StoreWriter(std::int32_t lastStep) : lastStep_(lastStep) {}

  // Makes the writer, owned by the runtime's services, and lets it write from the next frame.
  static StoreWriter& install(engine::Runtime& runtime, std::int32_t lastStep);

  void beginFrame(engine::InputState& input) override;

 private:
  enum class Phase { Start, Waiting, Report, Step, Done };
  void start();
  void report(std::int32_t step);
  void step();
  void stop(const std::string& why);

  std::int32_t lastStep_;
  std::int32_t step_ = 0;
  Phase phase_ = Phase::Start;
};
