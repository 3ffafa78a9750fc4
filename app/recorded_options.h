#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/options.h"
#include "harness/input_script/input_script.h"

// The options of a run and the script it plays, read once: a pipe gives its lines only once.
struct ScriptedRun {
  std::optional<Options> options;
  std::optional<input_script::Script> script;  // when the options name an --input
  std::string error;                           // one line, set when options is empty
};

// The options of a run that plays an input script: the script's own option lines first (a
// recording's), then the command line's, which so have the last word. A script may set only
// options that shape the run, never ones that write files or change who drives it; a script
// that cannot be read is an error.
ScriptedRun parseOptionsWithScript(int argc, const char* const* argv);

// What a recording's option lines hold: everything that shapes the run, as resolved when it
// started (the scene it started in, the device language it was told, every stored preference).
struct RecordedRun {
  std::uint64_t seed = 0;
  std::string scene;
  engine::SystemLanguage deviceLanguage = engine::SystemLanguage::Unknown;
  std::map<std::string, std::int32_t, std::less<>> prefs;
};
std::vector<std::string> recordedOptions(const Options& options, const RecordedRun& run);
