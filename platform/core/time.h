#pragma once

#include <cstdint>

namespace engine {

// Frame time as the game sees it. The runtime advances it once per frame; during a physics step
// deltaTime() reports the fixed step, as physics-step hooks expect.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  float deltaTime() const { return inFixedStep_ ? kFixedStep : scaledDelta_; }
  float unscaledDeltaTime() const { return delta_; }
  float timeScale() const { return scale_; }
  void setTimeScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }
  double time() const { return scaledTime_; }
  double unscaledTime() const { return unscaledTime_; }
  std::int64_t frameCount() const { return frames_; }
  float fixedDeltaTime() const { return kFixedStep; }

  // Runtime-side controls. The frame's scaled time is fixed when the frame begins: a change of
  // the time scale takes effect with the next frame.
  void beginFrame(float unscaledDelta);
  void setInFixedStep(bool inStep) { inFixedStep_ = inStep; }

 private:
  float delta_ = 0.0f;
  float scaledDelta_ = 0.0f;
  float scale_ = 1.0f;
  double scaledTime_ = 0.0;
  double unscaledTime_ = 0.0;
  std::int64_t frames_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
