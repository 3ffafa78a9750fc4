#include <AL/al.h>

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/audio/openal_output.h"

namespace engine {
namespace {

// Kept here as well as in OpenAL, so the setting holds without a device and carries over to an
// output opened later.
float g_listenerVolume = 1.0f;

}  // namespace

void setListenerVolume(float volume) {
  g_listenerVolume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN counts as silence
  if (liveOutputSerial() != 0) alListenerf(AL_GAIN, g_listenerVolume);
}

float listenerVolume() { return g_listenerVolume; }

}  // namespace engine
