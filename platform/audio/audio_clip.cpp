/*
 * Loads a WAV file into memory, decodes it and hands the samples to OpenAL. loadClip() refuses a
 * bad file with null, whereas the AudioClip constructor leaves a clip without a buffer when there
 * is no live output or OpenAL fails. The buffer is tied to the serial of the output it was made
 * on, and the destructor compares that serial before deleting.
 */
#include "platform/audio/audio_clip.h"

#include <AL/al.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/audio/openal_output.h"
#include "platform/audio/wav_decoder.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace engine {
namespace {

// Far above any sound of the game; a bigger file is a mistake, not something to load.
constexpr std::uintmax_t kMaxClipFileBytes = 64u * 1024u * 1024u;

// Stereo needs an even sample count, one left and one right per frame. The upper bound keeps the
// size in bytes, two per sample, within the int-sized ALsizei given to alBufferData.
bool playable(const ClipData& data) {
  return (data.channels == 1 || data.channels == 2) && data.sampleRate > 0 && !data.samples.empty() &&
         data.samples.size() % static_cast<std::size_t>(data.channels) == 0 &&
         data.samples.size() <= static_cast<std::size_t>(INT_MAX / 2);
}

}  // namespace

double ClipData::seconds() const {
  // Guards the divisions below. 88200 samples in 2 channels at 44100 Hz are 44100 frames, or 1.0
  // second.
  if (channels <= 0 || sampleRate <= 0) return 0.0;
  return static_cast<double>(samples.size()) / channels / sampleRate;
}

// The length is computed here, from data_ already moved in, because the samples may be released
// below and could not give it later.
AudioClip::AudioClip(std::string name, ClipData data)
    : name_(std::move(name)), data_(std::move(data)), seconds_(data_.seconds()) {
  const std::uint64_t output = liveOutputSerial();
  if (output == 0) return;
  if (!playable(data_)) {
    log::warning("audio: clip '" + name_ + "' has no playable samples");
    return;
  }
  // OpenAL keeps an error until it is read; clearing an old one keeps it from being blamed on
  // alGenBuffers.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) {
    log::warning("audio: no buffer for clip '" + name_ + "'");
    return;
  }
  alBufferData(buffer, data_.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data_.samples.data(),
               static_cast<ALsizei>(data_.samples.size() * sizeof(std::int16_t)), data_.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    log::warning("audio: OpenAL refused the samples of clip '" + name_ + "'");
    alDeleteBuffers(1, &buffer);
    return;
  }
  // Set only after the upload succeeded, so a nonzero buffer_ always comes with its output's
  // serial.
  buffer_ = buffer;
  outputSerial_ = output;
  // The output holds its own copy now; a second one (the music alone is half a megabyte) would
  // only add to the peak.
  data_.samples = {};
}

AudioClip::~AudioClip() {
  // A buffer of an output that is gone went with its device.
  if (buffer_ != 0 && outputSerial_ == liveOutputSerial()) alDeleteBuffers(1, &buffer_);
}

ClipPtr loadClip(const std::string& assetPath) {
  const std::optional<std::filesystem::path> path = findAsset(assetPath);
  if (!path) {
    log::warning("audio: sound '" + assetPath + "' not found");
    return nullptr;
  }
  std::error_code error;
  const bool regular = std::filesystem::is_regular_file(*path, error);
  // The size is asked only of a regular file; a failure of either query ends in the refusal below.
  const std::uintmax_t size = regular ? std::filesystem::file_size(*path, error) : 0;
  if (!regular || error) {
    log::warning("audio: sound '" + assetPath + "' is not a readable file");
    return nullptr;
  }
  if (size > kMaxClipFileBytes) {
    log::warning("audio: sound '" + assetPath + "' is too large (" + std::to_string(size) + " bytes)");
    return nullptr;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream file(*path, std::ios::binary);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that became shorter after its size was taken gives a short read and is refused here.
  if (!file || file.gcount() != static_cast<std::streamsize>(bytes.size())) {
    log::warning("audio: sound '" + assetPath + "' could not be read");
    return nullptr;
  }
  WavDecodeResult decoded = decodeWav(bytes);
  if (!decoded.clip) {
    log::warning("audio: sound '" + assetPath + "' refused: " + decoded.error);
    return nullptr;
  }
  // The clip is named by the file name without folder or extension: "sounds/bounce.wav" becomes
  // "bounce".
  return std::make_shared<const AudioClip>(path->stem().string(), std::move(*decoded.clip));
}

}  // namespace engine
