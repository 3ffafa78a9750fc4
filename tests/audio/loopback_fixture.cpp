/*
 * Lets sound tests render into memory: SetUp makes a loopback output current and loads two clips,
 * and listen returns samples for energy and silent to judge. The output must be current before the
 * clips load, since a clip loaded without one has no backend buffer. TearDown also runs after a
 * skipped SetUp, when the runtime and clips are still null.
 */
#include "tests/audio/loopback_fixture.h"

#include <cmath>

namespace audio_tests {

double energy(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  // Dividing by the count makes recordings of different lengths comparable: {0.5, -0.5} gives 0.5
  // / 2 = 0.25.
  return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

bool silent(const std::vector<float>& samples) {
  for (float s : samples) {
    if (std::abs(s) > 1e-5f) return false;
  }
  return true;
}

void Loopback::SetUp() {
  output_ = engine::AudioOutput::open(engine::AudioOutput::Mode::Loopback);
  if (!output_->available()) GTEST_SKIP() << "OpenAL has no loopback device here";
  engine::setAudioOutput(output_.get());
  runtime_ = std::make_unique<engine::Runtime>();
  bounce_ = engine::loadClip("sounds/bounce.wav");
  whoosh_ = engine::loadClip("sounds/whoosh.wav");
  ASSERT_TRUE(bounce_ && whoosh_);
  ASSERT_NE(bounce_->backendBuffer(), 0u);
}

void Loopback::TearDown() {
  // The runtime goes first, taking its sources with it while their clips and output still exist.
  runtime_.reset();
  bounce_.reset();
  whoosh_.reset();
  engine::setListenerVolume(1.0f);
  engine::setAudioOutput(nullptr);
  output_.reset();
}

engine::AudioSource& Loopback::sourceOn(const char* name, engine::Object* parent) {
  return runtime_->createObject(name, parent).addComponent<engine::AudioSource>();
}

std::vector<float> Loopback::listen(double seconds) {
  return output_->render(static_cast<int>(std::lround(seconds * output_->sampleRate())));
}

}  // namespace audio_tests
