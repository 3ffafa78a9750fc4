#include "app/options.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

#include "game/pref_keys.h"

namespace {

template <class Int>
std::optional<Int> parseInteger(std::string_view text) {
  Int value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Each option that takes a value gets it here; a returned string is the error.
using Setter = std::function<std::string(Options&, std::string_view)>;

const std::map<std::string_view, Setter>& valueOptions() {
  static const std::map<std::string_view, Setter> table{
      {"--frames",
       [](Options& o, std::string_view v) -> std::string {
         auto n = parseInteger<std::int64_t>(v);
         if (!n || *n < 0) return "--frames wants a whole number of frames, 0 or more, not '" + std::string(v) + "'";
         o.frames = *n;
         return {};
       }},
      {"--scene",
       [](Options& o, std::string_view v) -> std::string {
         if (v.empty()) return "--scene wants a scene name";
         o.scene = std::string(v);
         return {};
       }},
      {"--data-dir",
       [](Options& o, std::string_view v) -> std::string {
         if (v.empty()) return "--data-dir wants a folder";
         o.dataDir = std::string(v);
         return {};
       }},
      {"--input",
       [](Options& o, std::string_view v) -> std::string {
         if (v.empty()) return "--input wants a file";
         o.inputScript = std::string(v);
         return {};
       }},
      {"--screenshot",
       [](Options& o, std::string_view v) -> std::string {
         if (v.empty()) return "--screenshot wants a file name for the PNG";
         o.screenshot = std::string(v);
         return {};
       }},
      {"--seed",
       [](Options& o, std::string_view v) -> std::string {
         auto n = parseInteger<std::uint64_t>(v);
         if (!n) return "--seed wants a whole number, 0 or more, not '" + std::string(v) + "'";
         o.seed = *n;
         return {};
       }},
      {"--platform",
       [](Options& o, std::string_view v) -> std::string {
         if (v == "desktop")
           o.platform = engine::Platform::Desktop;
         else if (v == "android")
           o.platform = engine::Platform::Android;
         else
           return "--platform wants desktop or android, not '" + std::string(v) + "'";
         return {};
       }},
      {"--pref",
       [](Options& o, std::string_view v) -> std::string {
         const auto eq = v.find('=');
         if (eq == std::string_view::npos || eq == 0) return "--pref wants KEY=VALUE, not '" + std::string(v) + "'";
         auto n = parseInteger<std::int32_t>(v.substr(eq + 1));
         if (!n)
           return "--pref " + std::string(v.substr(0, eq)) + " wants a 32-bit whole number, not '" +
                  std::string(v.substr(eq + 1)) + "'";
         o.prefs.emplace_back(std::string(v.substr(0, eq)), *n);
         return {};
       }},
      {"--level",
       [](Options& o, std::string_view v) -> std::string {
         auto n = parseInteger<std::int32_t>(v);
         if (!n) return "--level wants a 32-bit whole number, not '" + std::string(v) + "'";
         o.prefs.emplace_back(pref_keys::kCurrentLevelIndex.name, *n);
         return {};
       }},
      {"--levels",
       [](Options& o, std::string_view v) -> std::string {
         auto n = parseInteger<std::int64_t>(v);
         if (!n || *n < 0) return "--levels wants a whole number of levels, 0 or more, not '" + std::string(v) + "'";
         o.levels = *n;
         return {};
       }},
      {"--scenario",
       [](Options& o, std::string_view v) -> std::string {
         if (v != "bounce-turn") return "--scenario knows only bounce-turn, not '" + std::string(v) + "'";
         o.scenario = std::string(v);
         return {};
       }},
      {"--dump-table",
       [](Options& o, std::string_view v) -> std::string {
         if (v.empty()) return "--dump-table wants a file";
         o.dumpTable = std::string(v);
         return {};
       }},
  };
  return table;
}

}  // namespace

ParseResult parseOptions(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--headless") {
      options.headless = true;
      continue;
    }
    if (arg == "--autoplay") {
      options.autoplay = true;
      continue;
    }
    if (arg == "--check-texts") {
      options.checkTexts = true;
      continue;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    auto it = valueOptions().find(name);
    if (it == valueOptions().end()) return {std::nullopt, "unknown option '" + std::string(arg) + "' (see --help)"};
    if (!value) {
      if (i + 1 >= argc) return {std::nullopt, std::string(name) + " needs a value (see --help)"};
      value = argv[++i];
    }
    if (std::string error = it->second(options, *value); !error.empty()) return {std::nullopt, error};
  }
  if (options.levels && !options.autoplay) return {std::nullopt, "--levels needs --autoplay"};
  if (options.scenario) {
    if (!options.headless) return {std::nullopt, "--scenario runs headless only; add --headless"};
    if (options.autoplay) return {std::nullopt, "--scenario plays by itself; leave out --autoplay"};
    options.scene = "GameScene";
  }
  return {options, {}};
}

std::string usage() {
  return "usage: ringfall [options]\n"
         "  --headless            run without a window or sound device; frames last 1/60 s\n"
         "  --frames N            stop after N frames (headless default: 600)\n"
         "  --scene NAME          start in scene NAME instead of the main menu\n"
         "  --data-dir DIR        keep the saved preferences in DIR\n"
         "  --input FILE          play the scripted input in FILE (pointer, keys, buttons, clicks by name)\n"
         "  --screenshot FILE     draw through SDL's offscreen driver (no display needed), frames of 1/60 s\n"
         "                        (default 90), and write the last frame as a 1080x1920 PNG to FILE\n"
         "  --seed N              seed the random generator, for repeatable runs\n"
         "  --platform P          desktop (default) or android (the back key and restarts behave as on a phone)\n"
         "  --pref KEY=VALUE      store an integer preference before the first scene (repeatable)\n"
         "  --level L             store L as the tower level to play (the same as --pref CurrentLevelIndex=L)\n"
         "  --autoplay            a bot plays the tower game through the same input as a player\n"
         "                        (headless default: until 30 minutes of game time have passed)\n"
         "  --levels N            with --autoplay, end the run after N completed levels\n"
         "  --scenario bounce-turn  with --headless: time N frames (--frames) of the ball bouncing on a whole\n"
         "                        top ring while the tower turns at 45 degrees a second; adds wall_s and\n"
         "                        us_per_frame to the summary\n"
         "  --dump-table FILE     print the text table in FILE as one line of JSON (rows of column: [kind, value])\n"
         "  --check-texts         for each of the 30 languages, print every missing or unusable text, every\n"
         "                        character its font cannot draw and every label that does not fit; exit 1\n"
         "                        when anything is reported\n"
         "  --help                show this text\n"
         "A headless or screenshot run prints one line of JSON with the final state on standard output.\n"
         "Without either, the game opens a window (mouse or touch drags turn the tower, Escape is back).\n";
}
