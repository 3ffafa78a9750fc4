// Writes the game's sounds into assets/sounds/ (or the folder given) and prints their figures.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/make_sounds/analysis.h"
#include "tools/make_sounds/mastering.h"
#include "tools/make_sounds/sound.h"
#include "tools/make_sounds/wav_writer.h"

// The first folder or file that cannot be written ends the run with 1; sounds written before it
// stay on disk and later ones are not made.
int main(int argc, char** argv) {
  using namespace make_sounds;
  const std::filesystem::path folder = argc > 1 ? argv[1] : RINGFALL_SOURCE_DIR "/assets/sounds";
  std::error_code error;
  // A folder that already exists is not an error, so a second run overwrites the files in place.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "make_sounds: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }

  std::printf("%-15s %6s %7s %7s %9s %9s %9s %9s %9s\n", "file", "rate", "sec", "peakdB", "rmsdB", "centroid", "first",
              "last", "join/max");
  // Only the makers in this list are run, so a new one must be added here as well as declared.
  // They share one signature, which lets the list deduce a single function pointer type.
  for (auto make :
       {makeBounce, makeWhoosh, makeWinLevel, makeGameOver, makeMusicLoop, makeThrow, makeBasket, makeTimeUp, makeFlap,
        makePoint, makeDeath}) {
    const Sound sound = make();
    const auto samples = master(sound);
    const std::filesystem::path path = folder / sound.file;
    if (!writeWav(path, samples, sound.sampleRate)) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
    // Measured on the mastered 16-bit samples, so the figures describe the written file rather
    // than the float input.
    const Figures f = analyse(samples, sound.sampleRate);
    std::printf("%-15s %6d %7.3f %7.2f %9.2f %8.0fHz %9.5f %9.5f %9.4f\n", sound.file.c_str(), sound.sampleRate,
                f.seconds, f.peakDb, f.rmsDb, f.centroidHz, f.firstSample, f.lastSample,
                f.largestStep > 0.0 ? f.joinStep / f.largestStep : 0.0);
  }
  return 0;
}
