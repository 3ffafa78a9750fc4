#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/app/app_services.h"
#include "platform/online/local_game_services.h"

// What the command line asked for.
struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<std::string> scene;
  std::optional<std::string> dataDir;
  // A scripted input file played into the frames (see harness/input_script/input_script.h).
  std::optional<std::string> inputScript;
  // Write every input of the run, with the options that shaped it, to this file as an input
  // script that replays the run (see harness/input_script/input_recorder.h).
  std::optional<std::string> record;
  // Draw through SDL's offscreen driver and write the last frame to this PNG.
  std::optional<std::string> screenshot;
  std::optional<std::uint64_t> seed;
  engine::Platform platform = engine::Platform::Desktop;
  std::vector<std::pair<std::string, std::int32_t>> prefs;
  // The bots play the tower game and the flight; with `levels`, the run ends after that many
  // completed tower levels.
  bool autoplay = false;
  std::optional<std::int64_t> levels;
  // A fixed timing scenario (see harness/scenario/bounce_turn.h); it runs headless in "GameScene".
  std::optional<std::string> scenario;
  // Print the text table in this file as the game reads it, then exit.
  std::optional<std::string> dumpTable;
  // The device language the game is told, instead of the system's.
  std::optional<engine::SystemLanguage> deviceLanguage;
  // With --platform android: the numbered step of the restart through the alarm service, or of
  // the share, whose framework calls fail.
  struct BridgeFailure {
    enum class Sequence { Restart, Share };
    Sequence sequence = Sequence::Restart;
    int step = 0;
  };
  std::optional<BridgeFailure> bridgeFail;
  // How the local game-services client answers sign-in, and how many frames later.
  engine::SignInOutcome signIn = engine::SignInOutcome::Ok;
  int signInDelay = 1;
  // Count the saved stores up to this step (harness/store_writes/store_writer.h).
  std::optional<std::int32_t> writeStores;
  // Report every text problem of the 30 languages, then exit.
  bool checkTexts = false;
  // A window asks for GLES 3 straight away, as on a phone (the phone's entry sets it).
  bool gles = false;
  // A window draws every frame, also one that would look the same as the one it shows.
  bool drawEveryFrame = false;
  bool help = false;
};

// One command-line option: the table of them is both what the parser knows and what --help
// prints. An option with a value word takes its value as the next argument or after '='
// ("--frames 60", "--frames=60"); a switch (no value word) takes none.
struct OptionSpec {
  std::string_view name;
  std::string_view value;
  // One or more lines, split by '\n'.
  std::string_view help;
  // Sets the option (a switch gets an empty value); returns the error, or an empty string.
  std::string (*apply)(Options& options, std::string_view value);
};

std::span<const OptionSpec> optionTable();

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // one line, set when options is empty
};

ParseResult parseOptions(int argc, const char* const* argv);
// The text of --help.
std::string usage();
