#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/core/runtime.h"

namespace audio_tests {

// Mean square of rendered samples, and whether they are silence for any ear.
double energy(const std::vector<float>& samples);
bool silent(const std::vector<float>& samples);

// A headless runtime with the loopback output current and the game's own sounds loaded.
class Loopback : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::AudioSource& sourceOn(const char* name, engine::Object* parent = nullptr);
  // Renders what is heard over the next `seconds`.
  std::vector<float> listen(double seconds);

  std::unique_ptr<engine::AudioOutput> output_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::ClipPtr bounce_;
  engine::ClipPtr whoosh_;
};

}  // namespace audio_tests
