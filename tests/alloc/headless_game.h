#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/app/null_renderer.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_input.h"

// A headless game put together as a headless run does, drawing through the null renderer, with
// an in-memory store and frames of 1/60 s.
class HeadlessGame {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // `players` puts in what writes the input (a bot, a script), where a headless run has it.
  explicit HeadlessGame(void (*players)(engine::Runtime&) = nullptr);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void frames(int count);

  engine::Runtime runtime;

 private:
  std::unique_ptr<engine::UiInput> uiInput_;
  std::unique_ptr<engine::NullRenderer> renderer_;
};
