/*
 * Turns a run's settings into option words and reads such words back from a script.
 * recordedOptions writes each setting as one --name=value word. parseOptionsWithScript checks a
 * script's words against kScriptOptions and the '=' rule, then parses them together with the
 * command line. A word written by the first must pass the checks of the second, or the recording
 * cannot be replayed.
 */
#include "app/recorded_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "harness/input_script/input_script.h"

namespace {

// What a script may set: what the recorder writes, and --level, which a hand-written one may want.
constexpr std::array<std::string_view, 9> kScriptOptions{"--seed",   "--scene",        "--platform",
                                                         "--pref",   "--level",        "--device-language",
                                                         "--signin", "--signin-delay", "--bridge-fail"};

// Cuts at the first '=': "--pref=a=1" gives "--pref", and a word without '=' comes back whole.
std::string_view optionName(std::string_view word) { return word.substr(0, word.find('=')); }

std::string signInName(engine::SignInOutcome outcome) {
  switch (outcome) {
    case engine::SignInOutcome::Ok: return "ok";
    case engine::SignInOutcome::Fail: return "fail";
    case engine::SignInOutcome::Cancel: return "cancel";
  }
  return "ok";
}

// "option --pref" alone would take the next word, another recorded option, for its value.
std::string valueProblem(std::string_view word) {
  for (const OptionSpec& option : optionTable()) {
    // A switch has an empty value word and passes, as does a name the table does not know.
    if (option.name == optionName(word) && !option.value.empty() && word.find('=') == std::string_view::npos)
      return "option " + std::string(word) + " wants its value after '=', as in " + std::string(word) + "=" +
             std::string(option.value);
  }
  return {};
}

}  // namespace

ScriptedRun parseOptionsWithScript(int argc, const char* const* argv) {
  // This first parse finds the script; its options are final only when there is no script or the
  // script records none.
  ParseResult parsed = parseOptions(argc, argv);
  if (!parsed.options || !parsed.options->inputScript) return {std::move(parsed.options), std::nullopt, parsed.error};
  const std::string path = *parsed.options->inputScript;
  input_script::ParseResult script = input_script::load(path);
  if (!script.script) return {std::nullopt, std::nullopt, script.error};
  const std::vector<std::string>& recorded = script.script->options;
  if (recorded.empty()) return {std::move(parsed.options), std::move(script.script), {}};
  for (const std::string& word : recorded) {
    if (std::find(kScriptOptions.begin(), kScriptOptions.end(), optionName(word)) == kScriptOptions.end())
      return {std::nullopt, std::nullopt, path + ": a script may not set " + std::string(optionName(word))};
    if (std::string problem = valueProblem(word); !problem.empty())
      return {std::nullopt, std::nullopt, path + ": " + problem};
  }
  // Script "--seed=5" with command line "--seed=7" gives: program name, "--seed=5", "--seed=7".
  // The program name stays first, so the second loop starts at 1.
  std::vector<const char*> args{argc > 0 ? argv[0] : "ringfall"};
  // These pointers lead into the strings of script.script, so the script may be moved out only
  // after the second parse.
  for (const std::string& word : recorded) args.push_back(word.c_str());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  ParseResult combined = parseOptions(static_cast<int>(args.size()), args.data());
  if (!combined.options) return {std::nullopt, std::nullopt, path + " with the command line: " + combined.error};
  return {std::move(combined.options), std::move(script.script), {}};
}

std::vector<std::string> recordedOptions(const Options& options, const RecordedRun& run) {
  std::vector<std::string> words{
      "--seed=" + std::to_string(run.seed),
      "--scene=" + run.scene,
      std::string("--platform=") + (options.platform == engine::Platform::Android ? "android" : "desktop"),
      "--device-language=" + std::string(engine::languageName(run.deviceLanguage)),
      "--signin=" + signInName(options.signIn),
      "--signin-delay=" + std::to_string(options.signInDelay),
  };
  if (const auto& failure = options.bridgeFail) {
    const bool share = failure->sequence == Options::BridgeFailure::Sequence::Share;
    // Step 2 becomes "--bridge-fail=share:2" for the share and "--bridge-fail=2" for the restart.
    words.push_back("--bridge-fail=" + std::string(share ? "share:" : "") + std::to_string(failure->step));
  }
  for (const auto& [key, value] : run.prefs) words.push_back("--pref=" + key + "=" + std::to_string(value));
  return words;
}
