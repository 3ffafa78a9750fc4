/*
 * Opens an OpenAL device, or a loopback device that renders into memory, and owns it together with
 * its context. The open functions build the object only once both exist, and close the device if a
 * later step fails. Opening does not make the context current; makeCurrent() does that. Extension
 * functions are looked up at run time, and render() and pause() test the stored pointers before
 * calling them.
 */
#include "platform/audio/openal_output.h"

#include <AL/al.h>

#include <initializer_list>
#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

constexpr int kLoopbackRate = 44100;

// Outputs are opened on the main thread only, like every other sound call.
std::uint64_t nextSerial() {
  static std::uint64_t counter = 0;
  // The first serial is 1, which leaves 0 free to mean no output.
  return ++counter;
}

// A context's attributes: `asked`, then none of the effect sends the game never uses.
std::vector<ALCint> contextAttributes(std::initializer_list<ALCint> asked) {
  std::vector<ALCint> attributes(asked);
#if RINGFALL_ASK_NO_EFFECT_SENDS
  attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 0});
#endif
  // OpenAL reads name and value pairs up to a 0 in a name's place. With nothing asked, the list
  // can be ALC_MAX_AUXILIARY_SENDS, 0, 0: the first 0 is the value, the second the end.
  attributes.push_back(0);
  return attributes;
}

// Nothing checks that Fn fits the named function; the caller must pair them correctly.
template <class Fn>
Fn deviceProc(ALCdevice* device, const char* name) {
  return reinterpret_cast<Fn>(alcGetProcAddress(device, name));
}

}  // namespace

OpenAlOutput::OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback), serial_(nextSerial()) {
  if (loopback_) {
    sampleRate_ = kLoopbackRate;
    renderSamples_ = deviceProc<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT");
  } else {
    ALCint rate = 0;
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
    sampleRate_ = rate;
    // Without the extension both pointers stay null, and pause() then only records the state.
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
      pauseDevice_ = deviceProc<LPALCDEVICEPAUSESOFT>(device_, "alcDevicePauseSOFT");
      resumeDevice_ = deviceProc<LPALCDEVICERESUMESOFT>(device_, "alcDeviceResumeSOFT");
    }
  }
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::openDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    log::info("audio: no sound device, the game runs without sound");
    return nullptr;
  }
  // The temporary attribute list lives until the end of this statement, so the pointer holds for
  // the call.
  ALCcontext* context = alcCreateContext(device, contextAttributes({}).data());
  if (!context) {
    log::warning("audio: the sound device has no usable context, the game runs without sound");
    alcCloseDevice(device);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context, false));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::openLoopback() {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    log::warning("audio: OpenAL has no loopback device");
    return nullptr;
  }
  // Looked up with a null device, since these functions are needed before there is one.
  auto openLoopbackDevice = deviceProc<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
  auto formatSupported = deviceProc<LPALCISRENDERFORMATSUPPORTEDSOFT>(nullptr, "alcIsRenderFormatSupportedSOFT");
  if (!openLoopbackDevice || !formatSupported) {
    log::warning("audio: OpenAL's loopback functions are missing");
    return nullptr;
  }
  ALCdevice* device = openLoopbackDevice(nullptr);
  if (!device) {
    log::warning("audio: the loopback device did not open");
    return nullptr;
  }
  if (!formatSupported(device, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    log::warning("audio: the loopback device cannot render float stereo");
    alcCloseDevice(device);
    return nullptr;
  }
  // No limiter and no HRTF: what is rendered is the plain mix, so tests can add signals up.
  const std::vector<ALCint> attributes =
      contextAttributes({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                         kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    log::warning("audio: the loopback device has no usable context");
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context, true));
}

// The order matters: the output first stops being the process's current one, then its context is
// released if current, since a context should not be destroyed while in use, and the device closes
// last. Another output's context stays current.
OpenAlOutput::~OpenAlOutput() {
  if (audioOutput() == this) setAudioOutput(nullptr);
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::vector<float> OpenAlOutput::render(int frames) {
  if (!loopback_ || !renderSamples_ || frames <= 0) return {};
  // Two floats per frame, left then right: 512 frames give 1024 floats. The zero fill makes a
  // paused render return silence of full length, not an empty result.
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2, 0.0f);
  // A paused loopback hears nothing and its sounds do not move on, like a paused device.
  if (!paused_) renderSamples_(device_, samples.data(), frames);
  return samples;
}

void OpenAlOutput::pause(bool paused) {
  // Calls do not nest: after two pauses, one resume is enough.
  if (paused == paused_) return;
  paused_ = paused;
  if (loopback_) return;
  if (paused && pauseDevice_) pauseDevice_(device_);
  if (!paused && resumeDevice_) resumeDevice_(device_);
}

int OpenAlOutput::effectSends() const {
  // Stays 0 where the attribute is not available to ask for.
  ALCint sends = 0;
#if RINGFALL_ASK_NO_EFFECT_SENDS
  alcGetIntegerv(device_, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
#endif
  return sends;
}

void OpenAlOutput::makeCurrent() const { alcMakeContextCurrent(context_); }

}  // namespace engine
