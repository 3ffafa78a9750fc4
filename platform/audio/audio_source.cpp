#include "platform/audio/audio_source.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/openal_output.h"
#include "platform/audio/play_tally.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace engine {
namespace {

constexpr float kMaxPitch = 3.0f;
// Extra voices for playOneShot; a fifth overlapping one-shot cuts off the oldest.
constexpr std::size_t kOneShotVoices = 4;

ALuint makeVoice() {
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    static bool reported = false;
    if (!reported) log::warning("audio: OpenAL has no more sources; some sounds will not play");
    reported = true;
    return 0;
  }
  // Game sounds are not placed in space: they sit on the listener and never fade with distance.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  return source;
}

ALint stateOf(ALuint source) {
  ALint state = AL_INITIAL;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

ALuint bufferOf(const ClipPtr& clip) {
  if (!clip || clip->backendBuffer() == 0 || clip->backendOutput() != liveOutputSerial()) return 0;
  return clip->backendBuffer();
}

float unitRange(float value) { return value >= 0.0f ? std::min(value, 1.0f) : 0.0f; }

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() { releaseSources(); }

void AudioSource::releaseSources() {
  // Ids of an output that is no longer current are left alone: they went, or will go, with it.
  if (outputSerial_ != 0 && outputSerial_ == liveOutputSerial()) {
    if (source_ != 0) alDeleteSources(1, &source_);
    for (const OneShot& shot : oneShots_) alDeleteSources(1, &shot.source);
  }
  source_ = 0;
  outputSerial_ = 0;
  oneShots_.clear();
}

bool AudioSource::ensureSource() {
  const std::uint64_t live = liveOutputSerial();
  if (live == 0) return false;
  if (outputSerial_ != live) releaseSources();
  if (source_ == 0) {
    source_ = makeVoice();
    if (source_ == 0) return false;
    outputSerial_ = live;
  }
  return true;
}

void AudioSource::apply() {
  if (!ensureSource()) return;
  const float gain = mute_ ? 0.0f : volume_;
  alSourcef(source_, AL_GAIN, gain);
  alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  for (const OneShot& shot : oneShots_) alSourcef(shot.source, AL_GAIN, gain * shot.volumeScale);

  // Only a pitch of 0 or below pauses our sources, so a paused one is one held by its pitch.
  auto followPitch = [this](ALuint source) {
    if (pitch_ > 0.0f) {
      alSourcef(source, AL_PITCH, pitch_);
      if (stateOf(source) == AL_PAUSED) alSourcePlay(source);
    } else if (stateOf(source) == AL_PLAYING) {
      alSourcePause(source);
    }
  };
  followPitch(source_);
  for (const OneShot& shot : oneShots_) followPitch(shot.source);
}

void AudioSource::startVoice(std::uint32_t source) {
  alSourcePlay(source);
  if (pitch_ <= 0.0f) alSourcePause(source);
}

void AudioSource::setClip(ClipPtr clip) {
  if (clip == clip_) return;
  // OpenAL changes the buffer of a stopped source only; a new clip stops the old one, as it would
  // on a tape deck.
  if (source_ != 0 && outputSerial_ == liveOutputSerial()) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
  }
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = unitRange(volume);
  apply();
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::isnan(pitch) ? 0.0f : std::clamp(pitch, -kMaxPitch, kMaxPitch);
  apply();
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  apply();
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  apply();
}

bool AudioSource::heard() const { return isActiveAndEnabled() && !mute_; }

void AudioSource::play() {
  if (clip_ && !name_.empty() && heard()) PlayTally::of(object().runtime()).count(name_);
  if (!clip_ || !isActiveAndEnabled() || !ensureSource()) return;
  const ALuint buffer = bufferOf(clip_);
  if (buffer == 0) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  apply();
  startVoice(source_);
}

void AudioSource::stop() {
  if (source_ == 0 || outputSerial_ != liveOutputSerial()) return;
  alSourceStop(source_);
  for (const OneShot& shot : oneShots_) alSourceStop(shot.source);
}

void AudioSource::playOneShot(const ClipPtr& oneShot, float volumeScale) {
  if (oneShot && heard()) PlayTally::of(object().runtime()).count(oneShot->name());
  if (!oneShot || !isActiveAndEnabled() || !ensureSource()) return;
  const ALuint buffer = bufferOf(oneShot);
  if (buffer == 0) return;

  auto idle = std::find_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& shot) {
    const ALint state = stateOf(shot.source);
    return state != AL_PLAYING && state != AL_PAUSED;
  });
  if (idle == oneShots_.end()) {
    const ALuint source = oneShots_.size() < kOneShotVoices ? makeVoice() : 0;
    if (source != 0) {
      oneShots_.push_back({source, nullptr, 1.0f});
      idle = oneShots_.end() - 1;
    } else if (!oneShots_.empty()) {
      idle = oneShots_.begin();  // the oldest voice
    } else {
      return;
    }
  }
  // The voice goes to the back, so the front is always the one started longest ago.
  std::rotate(idle, idle + 1, oneShots_.end());
  OneShot& shot = oneShots_.back();
  alSourceStop(shot.source);
  alSourcei(shot.source, AL_BUFFER, static_cast<ALint>(buffer));
  shot.clip = oneShot;
  shot.volumeScale = volumeScale >= 0.0f ? volumeScale : 0.0f;
  alSourcei(shot.source, AL_LOOPING, AL_FALSE);
  alSourcef(shot.source, AL_GAIN, (mute_ ? 0.0f : volume_) * shot.volumeScale);
  if (pitch_ > 0.0f) alSourcef(shot.source, AL_PITCH, pitch_);
  startVoice(shot.source);
}

bool AudioSource::isPlaying() const {
  if (source_ == 0 || outputSerial_ != liveOutputSerial()) return false;
  if (stateOf(source_) == AL_PLAYING) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [](const OneShot& shot) { return stateOf(shot.source) == AL_PLAYING; });
}

}  // namespace engine
