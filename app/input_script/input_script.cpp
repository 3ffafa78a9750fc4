/*
 * Reads an input script into a list of steps in frame order and stops at the first line it cannot
 * accept. load opens the file and hands the stream to parse, which cuts each line into a frame, an
 * action and the rest, then checks the rest as that action needs. An error starts with the line
 * number, and load puts the path before it, as in "run.txt:12: ...".
 */
#include "app/input_script/input_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

namespace input_script {
namespace {

const std::map<std::string_view, Action>& actions() {
  static const std::map<std::string_view, Action> table{
      {"pointer-down", Action::PointerDown},
      {"pointer-move", Action::PointerMove},
      {"pointer-up", Action::PointerUp},
      {"key-down", Action::KeyDown},
      {"key-up", Action::KeyUp},
      {"button-down", Action::ButtonDown},
      {"button-up", Action::ButtonUp},
      {"click", Action::Click},
      {"app-pause", Action::AppPause},
      {"app-resume", Action::AppResume},
  };
  return table;
}

std::optional<engine::Key> keyNamed(std::string_view name) {
  if (name == "escape") return engine::Key::Escape;
  if (name == "space") return engine::Key::Space;
  if (name == "return") return engine::Key::Return;
  return std::nullopt;
}

// from_chars stops at the first character that is no digit, so the end check is what refuses
// "12x". Empty text and numbers too large for 64 bits come back as errors.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// from_chars also reads "inf" and "nan" as floats, hence the finite check. Negative and fractional
// values such as "-3.5" pass.
std::optional<float> coordinate(const std::string& text) {
  float value = 0.0f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Stripping '\r' as well lets files with Windows line ends parse the same.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// Frames far beyond any run are refused, absolute or summed, so that "+N" sums cannot overflow.
constexpr std::int64_t kMaxFrame = std::int64_t{1} << 40;

}  // namespace

ParseResult parse(std::istream& in) {
  Script script;
  std::string raw;
  std::int64_t lastFrame = 0;
  int lineNumber = 0;
  const auto fail = [&](const std::string& what) {
    return ParseResult{std::nullopt, std::to_string(lineNumber) + ": " + what};
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    // The comment is cut before trimming, so a line holding only a comment becomes empty and is
    // skipped.
    const std::string line = trimmed(std::string_view(raw).substr(0, raw.find('#')));
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string frameWord, actionWord;
    words >> frameWord >> actionWord;
    if (actionWord.empty()) return fail("a line wants a frame and an action, as in '12 click PlayButton'");

    Step step;
    step.line = lineNumber;
    const bool relative = frameWord.starts_with('+');
    // The plus sign is taken off first because from_chars does not accept one.
    auto number = wholeNumber(relative ? std::string_view(frameWord).substr(1) : std::string_view(frameWord));
    if (!number || *number > kMaxFrame) return fail("'" + frameWord + "' is not a frame number");
    // After a line at frame 12, "+5" gives 17; on the first step it counts from 0. Both terms are
    // within kMaxFrame, so the sum itself cannot overflow.
    step.frame = relative ? lastFrame + *number : *number;
    // "+N" steps add up: the sum is held to the same limit, or enough of them would overflow.
    if (step.frame > kMaxFrame) return fail("frame " + frameWord + " lies past any run");
    // Equal frames are allowed, so several actions can share one frame.
    if (step.frame < lastFrame) return fail("frame " + frameWord + " comes before the line above");

    auto action = actions().find(actionWord);
    if (action == actions().end()) return fail("unknown action '" + actionWord + "'");
    step.action = action->second;

    std::string rest;
    // Takes the whole remainder, so a name may contain spaces, as in "click Play Button".
    std::getline(words, rest);
    rest = trimmed(rest);
    switch (step.action) {
      case Action::PointerDown:
      case Action::PointerMove:
      case Action::PointerUp: {
        std::istringstream xy(rest);
        std::string xWord, yWord, extra;
        // A third word lands in extra and is refused; a missing one stays empty and fails in
        // coordinate.
        xy >> xWord >> yWord >> extra;
        auto x = coordinate(xWord);
        auto y = coordinate(yWord);
        if (!x || !y || !extra.empty()) return fail(actionWord + " wants X Y, not '" + rest + "'");
        step.point = {*x, *y};
        break;
      }
      case Action::KeyDown:
      case Action::KeyUp: {
        auto key = keyNamed(rest);
        if (!key) return fail(actionWord + " wants escape, space or return, not '" + rest + "'");
        step.key = *key;
        break;
      }
      case Action::ButtonDown:
      case Action::ButtonUp:
      case Action::Click:
        if (rest.empty()) return fail(actionWord + " wants a name");
        step.name = rest;
        break;
      case Action::AppPause:
      case Action::AppResume:
        if (!rest.empty()) return fail(actionWord + " takes nothing after it");
        break;
    }
    lastFrame = step.frame;
    script.steps.push_back(std::move(step));
  }
  // Input without any steps still succeeds, with an empty list.
  return {std::move(script), {}};
}

ParseResult load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {std::nullopt, "cannot read input script '" + path + "'"};
  ParseResult result = parse(in);
  if (!result.script) result.error = path + ":" + result.error;
  return result;
}

}  // namespace input_script
