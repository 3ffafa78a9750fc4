/*
 * Turns the command line into Options through one table, kOptions, whose rows hold an option's
 * name, the label of its value, its help and a function that checks and stores the value.
 * parseOptions finds the row for each argument and runs its function, then combinationProblem
 * judges the options together. usage prints the same table as the help text. Errors travel as
 * text: an empty string means success, and the first other one ends the parse without any options.
 */
#include "app/options.h"

#include <array>
#include <charconv>
#include <string_view>

#include "game/pref_keys.h"
#include "harness/store_writes/written_state.h"
#include "platform/bridge/restart_steps.h"
#include "platform/bridge/share_steps.h"
#include "platform/ui/text/utf8.h"

namespace {

// Accepts only text that is a number from end to end: "12x", " 12", "+12" and empty text all fail,
// as does a value out of Int's range. With an unsigned Int a minus sign fails too, so callers need
// a sign check only for signed types.
template <class Int>
std::optional<Int> parseInteger(std::string_view text) {
  Int value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Where the help texts start, past "  --name VALUE".
constexpr std::size_t kHelpColumn = 24;

// The order of the rows is the order of the help text. A row with an empty second field is a flag:
// parseOptions refuses a value for it and passes its function an empty view. The functions capture
// nothing and write only to the Options they are given.
constexpr std::array kOptions{
    OptionSpec{"--headless", "", "run without a window or sound device; frames last 1/60 s",
               [](Options& o, std::string_view) -> std::string {
                 o.headless = true;
                 return {};
               }},
    OptionSpec{"--frames", "N", "stop after N frames (headless default: 600; with --screenshot: 90)",
               [](Options& o, std::string_view v) -> std::string {
                 auto n = parseInteger<std::int64_t>(v);
                 // Zero is a valid budget and differs from leaving the option out, which keeps
                 // frames empty so that the defaults apply.
                 if (!n || *n < 0) return "--frames wants a whole number of frames, 0 or more, not " + quoted(v);
                 o.frames = *n;
                 return {};
               }},
    OptionSpec{"--scene", "NAME", "start in scene NAME instead of the main menu",
               [](Options& o, std::string_view v) -> std::string {
                 // An empty value can arrive as "--scene=". Whether the scene exists is checked
                 // later, in Application::setUp, where the scenes are registered.
                 if (v.empty()) return "--scene wants a scene name";
                 o.scene = std::string(v);
                 return {};
               }},
    OptionSpec{"--data-dir", "DIR",
               "keep the saved preferences in DIR\n(default: $XDG_DATA_HOME/ringfall, else ~/.local/share/ringfall)",
               [](Options& o, std::string_view v) -> std::string {
                 if (v.empty()) return "--data-dir wants a folder";
                 o.dataDir = std::string(v);
                 return {};
               }},
    OptionSpec{"--input", "FILE", "play the scripted input in FILE (pointer, keys, buttons, clicks by name)",
               [](Options& o, std::string_view v) -> std::string {
                 if (v.empty()) return "--input wants a file";
                 // Only the path is kept here; this function does not open the file.
                 o.inputScript = std::string(v);
                 return {};
               }},
    OptionSpec{"--record", "FILE",
               "write every input of the run, with its seed and options, to FILE; --headless\n"
               "--input FILE replays the run to the same state_hash",
               [](Options& o, std::string_view v) -> std::string {
                 if (v.empty()) return "--record wants a file";
                 o.record = std::string(v);
                 return {};
               }},
    OptionSpec{"--screenshot", "FILE",
               "draw through SDL's offscreen driver (no display needed) in frames of 1/60 s\n"
               "and write the last frame as a 1080x1920 PNG to FILE",
               [](Options& o, std::string_view v) -> std::string {
                 if (v.empty()) return "--screenshot wants a file name for the PNG";
                 o.screenshot = std::string(v);
                 return {};
               }},
    OptionSpec{"--draw-every-frame", "",
               "draw every frame in a window, also one that would show what it already shows\n"
               "(a still frame is otherwise kept on screen, not drawn again; to time drawn frames)",
               [](Options& o, std::string_view) -> std::string {
                 o.drawEveryFrame = true;
                 return {};
               }},
    OptionSpec{"--seed", "N", "seed the random generator, for repeatable runs",
               [](Options& o, std::string_view v) -> std::string {
                 // The unsigned type refuses "-1" by itself and leaves the full 64-bit range for
                 // seeds.
                 auto n = parseInteger<std::uint64_t>(v);
                 if (!n) return "--seed wants a whole number, 0 or more, not " + quoted(v);
                 o.seed = *n;
                 return {};
               }},
    OptionSpec{"--platform", "P", "desktop (default) or android (the back key behaves as on a phone)",
               [](Options& o, std::string_view v) -> std::string {
                 if (v == "desktop")
                   o.platform = engine::Platform::Desktop;
                 else if (v == "android")
                   o.platform = engine::Platform::Android;
                 else
                   return "--platform wants desktop or android, not " + quoted(v);
                 return {};
               }},
    OptionSpec{"--pref", "KEY=VALUE", "store a 32-bit integer preference before the first scene (repeatable)",
               [](Options& o, std::string_view v) -> std::string {
                 // Splits at the first '='. parseOptions does the same one level up, so
                 // "--pref=Coins=5" arrives here as "Coins=5" and gives key Coins and value 5,
                 // while "A=B=3" fails because "B=3" is no number.
                 const auto eq = v.find('=');
                 if (eq == std::string_view::npos || eq == 0) return "--pref wants KEY=VALUE, not " + quoted(v);
                 // The key is stored, saved and reported as text: bytes that are no text stop here.
                 if (!engine::text::isValidUtf8(v.substr(0, eq))) {
                   // The message quotes the sanitized copy, not the raw bytes that were just
                   // refused.
                   const std::string shown = engine::text::sanitizeUtf8(v.substr(0, eq));
                   return "--pref wants a key of UTF-8 text, not " + quoted(std::string_view(shown));
                 }
                 // For "Coins=" the remainder is an empty view, which parseInteger refuses.
                 auto n = parseInteger<std::int32_t>(v.substr(eq + 1));
                 if (!n)
                   return "--pref " + std::string(v.substr(0, eq)) + " wants a 32-bit whole number, not " +
                          quoted(v.substr(eq + 1));
                 // Appended, not replaced: the set-up stores the pairs in this order, so for a
                 // repeated key the last one is written last.
                 o.prefs.emplace_back(std::string(v.substr(0, eq)), *n);
                 return {};
               }},
    OptionSpec{"--level", "L", "play tower level L (the same as --pref CurrentLevelIndex=L)",
               [](Options& o, std::string_view v) -> std::string {
                 auto n = parseInteger<std::int32_t>(v);
                 if (!n) return "--level wants a 32-bit whole number, not " + quoted(v);
                 // Shares the list with --pref, so between "--pref CurrentLevelIndex=3" and
                 // "--level 5" the one given later is stored later.
                 o.prefs.emplace_back(pref_keys::kCurrentLevelIndex.name, *n);
                 return {};
               }},
    OptionSpec{"--autoplay", "",
               "a bot plays the tower game, the ball throw of scene Game or the flight in scene\n"
               "Flappy, through the same input as a player; in the main menu it taps PLAY, unless\n"
               "--input walks the menus (headless without --frames: for 30 minutes of game time)",
               [](Options& o, std::string_view) -> std::string {
                 o.autoplay = true;
                 return {};
               }},
    OptionSpec{"--levels", "N",
               "with --autoplay, end the run after N completed levels (headless without\n"
               "--frames, a bot that gets stuck stops after 30 minutes of game time a level)",
               [](Options& o, std::string_view v) -> std::string {
                 auto n = parseInteger<std::int64_t>(v);
                 if (!n || *n < 0) return "--levels wants a whole number of levels, 0 or more, not " + quoted(v);
                 // That --autoplay is present too is not checked here, since it may still follow
                 // on the command line.
                 o.levels = *n;
                 return {};
               }},
    OptionSpec{"--scenario", "bounce-turn",
               "with --headless: time N frames (--frames) of the ball bouncing on a whole\n"
               "top ring while the tower turns at 45 degrees a second; adds wall_s and\n"
               "us_per_frame to the summary",
               [](Options& o, std::string_view v) -> std::string {
                 // Application::run only asks whether a scenario is set, not which one, so a
                 // second name accepted here would run the same bounce turn until that code tells
                 // them apart.
                 if (v != "bounce-turn") return "--scenario knows only bounce-turn, not " + quoted(v);
                 o.scenario = std::string(v);
                 return {};
               }},
    OptionSpec{"--device-language", "L",
               "tell the game the device's language is L (Korean, ChineseSimplified, Unknown ...)",
               [](Options& o, std::string_view v) -> std::string {
                 o.deviceLanguage = engine::languageFromName(v);
                 // The field has already been overwritten at this point, which does no harm: an
                 // error makes parseOptions drop the whole Options.
                 if (!o.deviceLanguage)
                   return "--device-language wants a language such as Korean or Unknown, not " + quoted(v);
                 return {};
               }},
    OptionSpec{"--bridge-fail", "STEP",
               "with --platform android: the framework calls of restart step STEP fail\n"
               "(share:STEP: those of step STEP of the share)",
               [](Options& o, std::string_view v) -> std::string {
                 using Sequence = Options::BridgeFailure::Sequence;
                 // "share:3" means step 3 of the share, a bare "3" step 3 of the restart. The 6
                 // below is the length of "share:" and has to change with it.
                 const bool share = v.starts_with("share:");
                 auto n = parseInteger<int>(share ? v.substr(6) : v);
                 // A step that makes no framework calls is refused, since there would be nothing
                 // to fail. Testing n first keeps text that is no number from being dereferenced.
                 const bool known =
                     n && !(share ? engine::bridge::shareStepCalls(*n) : engine::bridge::restartStepCalls(*n)).empty();
                 if (!known)
                   return "--bridge-fail wants a restart step that calls the framework (1-7, 9, 10) or share:STEP "
                          "(1-9), not " +
                          quoted(v);
                 o.bridgeFail = Options::BridgeFailure{share ? Sequence::Share : Sequence::Restart, *n};
                 return {};
               }},
    OptionSpec{"--signin", "R", "how sign-in to the game services ends: ok (default), fail or cancel",
               [](Options& o, std::string_view v) -> std::string {
                 if (v == "ok")
                   o.signIn = engine::SignInOutcome::Ok;
                 else if (v == "fail")
                   o.signIn = engine::SignInOutcome::Fail;
                 else if (v == "cancel")
                   o.signIn = engine::SignInOutcome::Cancel;
                 else
                   return "--signin wants ok, fail or cancel, not " + quoted(v);
                 return {};
               }},
    OptionSpec{"--signin-delay", "FRAMES",
               "a sign-in's result arrives FRAMES frames after it was asked for (default: 1,\n"
               "the next frame), so that attempts can overlap",
               [](Options& o, std::string_view v) -> std::string {
                 auto n = parseInteger<int>(v);
                 // One frame is the shortest delay, so a result never arrives in the frame that
                 // asked for it.
                 if (!n || *n < 1) return "--signin-delay wants a whole number of frames, 1 or more, not " + quoted(v);
                 o.signInDelay = *n;
                 return {};
               }},
    OptionSpec{"--write-stores", "N",
               "a test of the saved stores for runs killed on purpose: count up to step N\n"
               "(1-102400), each step saving preferences and an achievement and logging\n"
               "each finished save; then quit",
               [](Options& o, std::string_view v) -> std::string {
                 auto n = parseInteger<std::int32_t>(v);
                 // The limit and the message both follow kLastStep, but the help above spells the
                 // range out and must be changed by hand.
                 if (!n || *n < 1 || *n > store_writes::kLastStep)
                   return "--write-stores wants a step from 1 to " + std::to_string(store_writes::kLastStep) +
                          ", not " + quoted(v);
                 o.writeStores = *n;
                 return {};
               }},
    OptionSpec{"--dump-table", "FILE",
               "print the text table in FILE as one line of JSON (rows of column: [kind, value])",
               [](Options& o, std::string_view v) -> std::string {
                 if (v.empty()) return "--dump-table wants a file";
                 o.dumpTable = std::string(v);
                 return {};
               }},
    OptionSpec{"--check-texts", "",
               "for each of the 30 languages in the four scenes, print every missing, empty\n"
               "or unusable text, every character its font cannot draw, every label that\n"
               "does not fit (a word cut in two, letters at its box's edge) and every row\n"
               "of buttons whose captions differ in size; exit 1 when anything is reported",
               [](Options& o, std::string_view) -> std::string {
                 o.checkTexts = true;
                 return {};
               }},
    OptionSpec{"--help", "", "show this text",
               [](Options& o, std::string_view) -> std::string {
                 // Only sets a flag, and main prints the help once parsing has succeeded. So
                 // "--help --bogus" reports the unknown option instead of showing the help.
                 o.help = true;
                 return {};
               }},
};

// Matches whole names only, so "--frame" does not find --frames. The pointer leads into the static
// table and stays valid for the whole run.
const OptionSpec* findOption(std::string_view name) {
  for (const OptionSpec& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// What the options ask for together; an empty string when they fit.
std::string combinationProblem(Options& options) {
  // These checks wait until every argument has been read, so "--levels 3 --autoplay" and
  // "--autoplay --levels 3" are treated alike.
  if (options.levels && !options.autoplay) return "--levels needs --autoplay";
  if (options.bridgeFail && options.platform != engine::Platform::Android)
    return "--bridge-fail needs --platform android";
  if (options.scenario) {
    if (!options.headless) return "--scenario runs headless only; add --headless";
    if (options.autoplay) return "--scenario plays by itself; leave out --autoplay";
    // Replaces any scene given with --scene, because the scenario needs this one. This write is
    // why the function takes the options by non-const reference.
    options.scene = "GameScene";
  }
  return {};
}

}  // namespace

// The span looks into an array of static lifetime, so callers may keep it.
std::span<const OptionSpec> optionTable() { return kOptions; }

// Accepts "--frames 90" and "--frames=90" alike and starts at 1 to pass over the program's name. A
// repeated option runs its function again: a single field keeps the last value, while preferences
// add up.
ParseResult parseOptions(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    // The views made in this loop point into argv. The table's functions copy the text they keep,
    // so Options does not depend on argv afterwards.
    const std::string_view arg = argv[i];
    std::string_view name = arg;
    std::optional<std::string_view> value;
    // Only the first '=' separates, so a value may contain more of them. An argument without the
    // leading "--" is left whole and ends up as an unknown option.
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const OptionSpec* option = findOption(name);
    if (!option) return {std::nullopt, "unknown option " + quoted(arg) + " (see --help)"};
    if (option->value.empty()) {
      if (value) return {std::nullopt, std::string(name) + " takes no value (see --help)"};
      // Gives a flag an empty value, so that the dereference in the call below holds for both
      // kinds of option.
      value = std::string_view();
    } else if (!value) {
      if (i + 1 >= argc) return {std::nullopt, std::string(name) + " needs a value (see --help)"};
      // Takes the next argument whatever it looks like, so "--level -3" passes -3 on. Advancing i
      // keeps the loop from reading the value as an option of its own.
      value = argv[++i];
    }
    if (std::string error = option->apply(options, *value); !error.empty()) return {std::nullopt, error};
  }
  // Runs last because it needs the complete options, and it may still change the scene before they
  // are returned.
  if (std::string error = combinationProblem(options); !error.empty()) return {std::nullopt, error};
  return {options, {}};
}

std::string usage() {
  std::string text = "usage: ringfall [options]\n";
  for (const OptionSpec& option : kOptions) {
    std::string left = "  " + std::string(option.name);
    if (!option.value.empty()) left += " " + std::string(option.value);
    // Pads the left part to the help column: "  --headless" has 12 characters and gets 12 spaces.
    // "  --scenario bounce-turn" already fills all 24, so it gets two spaces and its first help
    // line starts a little further right.
    left += left.size() < kHelpColumn ? std::string(kHelpColumn - left.size(), ' ') : std::string("  ");
    std::string_view help = option.help;
    // Breaks the help at its newlines: the first line follows the option's name and later ones are
    // indented to the help column. lineStart is 0 only on the first pass, since it afterwards lies
    // past a newline.
    for (std::size_t lineStart = 0;;) {
      const std::size_t lineEnd = help.find('\n', lineStart);
      // On the last line lineEnd is npos and the length is far too large; substr cuts it to what
      // is left.
      text += (lineStart == 0 ? left : std::string(kHelpColumn, ' ')) +
              std::string(help.substr(lineStart, lineEnd - lineStart)) + "\n";
      // Leaving only after the line has been added means that even a help text without a newline
      // gets its one line.
      if (lineEnd == std::string_view::npos) break;
      lineStart = lineEnd + 1;
    }
  }
  text +=
      "A headless or screenshot run, and a windowed run with --frames, prints one line of JSON with the\n"
      "final state on standard output (a run that draws adds frame_ms: the median and 99th percentile of\n"
      "its drawn frames' cost from the start of drawing to the swap, and a window frames_kept: the still\n"
      "frames it kept on screen instead of drawing them again); a headless run that stops on its time\n"
      "limit (--frames or the default) says so on standard error.\n"
      "Without either, the game opens a window: drag sideways with the mouse or a finger to turn the tower;\n"
      "in the flight, tap (click, touch or Space) to fly up.\n";
  return text;
}
