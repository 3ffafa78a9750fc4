/*
 * Reads the line-based input script into steps and supplies the spellings a recorder needs to
 * write one. Each line is stripped of its comment, then split into a frame, an action and the
 * rest, which is checked by the rules of that action. The first bad line ends the parse with its
 * number and a reason, so a caller gets a whole script or none. Key and phase names, numbers and
 * text escapes have their writing side here too, and the two sides must change together.
 */
#include "harness/input_script/input_script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "platform/core/float_text.h"
#include "platform/render/canvas.h"

namespace input_script {
namespace {

// Built on the first call. The keys are views of string literals, which last as long as the
// program. A new action needs an entry here as well as a case in parse.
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
      {"touches", Action::Touches},
      {"type", Action::Type},
      {"erase", Action::Erase},
      {"quit", Action::Quit},
      {"frame-time", Action::FrameTime},
      {"end", Action::End},
  };
  return table;
}

// The lookups below try these values against keyName and touchPhaseName, so each spelling is kept
// in one place. A value left out here could be written but not read back.
constexpr engine::Key kKeys[] = {engine::Key::Escape, engine::Key::Space, engine::Key::Return};
constexpr engine::TouchPhase kPhases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                          engine::TouchPhase::Stationary, engine::TouchPhase::Ended,
                                          engine::TouchPhase::Canceled};

std::optional<engine::Key> keyNamed(std::string_view name) {
  for (engine::Key key : kKeys) {
    if (keyName(key) == name) return key;
  }
  return std::nullopt;
}

std::optional<engine::TouchPhase> phaseNamed(std::string_view name) {
  for (engine::TouchPhase phase : kPhases) {
    if (touchPhaseName(phase) == name) return phase;
  }
  return std::nullopt;
}

// Takes the whole text or nothing: "12x", "1.5", an empty word, a negative number and one too
// large for 64 bits all give nothing.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<float> coordinate(const std::string& text) {
  const std::optional<float> value = engine::parseFloat(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// A point farther off the canvas than a screen reaches would blow the tower's turn up.
bool nearTheCanvas(glm::vec2 at) { return engine::withinCanvasReach(at); }

// A finger's motion in one frame spans the reach at most.
bool withinOneSweep(glm::vec2 delta) {
  // On a canvas 1000 wide, dx may run from -3000 to 3000.
  const glm::vec2 canvas = engine::canvasSize();
  return std::abs(delta.x) <= canvas.x * 3.0f && std::abs(delta.y) <= canvas.y * 3.0f;
}

// The carriage return is in the set because getline leaves it on lines that end in CR LF.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "ID PHASE X Y DX DY" for each finger.
std::optional<std::vector<engine::Touch>> touchesOf(const std::string& text) {
  const std::vector<std::string> words = wordsOf(text);
  // Twelve words are two fingers and seven are an error; no words at all pass as a frame without
  // fingers.
  if (words.size() % 6 != 0) return std::nullopt;
  std::vector<engine::Touch> touches;
  for (std::size_t i = 0; i < words.size(); i += 6) {
    auto id = wholeNumber(words[i]);
    auto phase = phaseNamed(words[i + 1]);
    auto x = coordinate(words[i + 2]);
    auto y = coordinate(words[i + 3]);
    auto dx = coordinate(words[i + 4]);
    auto dy = coordinate(words[i + 5]);
    // No hand has a thousand fingers; the bound keeps the id an int.
    if (!id || *id > 1000 || !phase || !x || !y || !dx || !dy || !nearTheCanvas({*x, *y}) ||
        !withinOneSweep({*dx, *dy}))
      return std::nullopt;
    touches.push_back({static_cast<int>(*id), {*x, *y}, {*dx, *dy}, *phase});
  }
  return touches;
}

// Returns -1 for anything else, since 0 is a digit's value.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Frames far beyond any run are refused, absolute or summed, so that "+N" sums cannot overflow.
constexpr std::int64_t kMaxFrame = std::int64_t{1} << 40;

}  // namespace

ParseResult parse(std::istream& in, std::int64_t linesBefore) {
  Script script;
  std::string raw;
  std::int64_t lastFrame = 0;
  std::int64_t lineNumber = linesBefore;
  // Captures by reference, so the message carries the number of the line being read when it is
  // called.
  const auto fail = [&](const std::string& what) {
    return ParseResult{std::nullopt, std::to_string(lineNumber) + ": " + what};
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    // A '#' anywhere starts a comment, even inside an argument, which is why escapedText has to
    // encode it. Without one, find returns npos and substr keeps the whole line.
    const std::string line = trimmed(std::string_view(raw).substr(0, raw.find('#')));
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string frameWord, actionWord;
    words >> frameWord >> actionWord;
    // Checked before the frame number, because an option line has none.
    if (frameWord == "option") {
      // The size test refuses a bare "--", and reaching the end after skipping blanks proves that
      // no second word follows.
      if (!actionWord.starts_with("--") || actionWord.size() < 3 || !(words >> std::ws).eof())
        return fail("an option line wants one option as in 'option --seed=7', not '" + line + "'");
      script.options.push_back(actionWord);
      continue;
    }
    if (actionWord.empty()) return fail("a line wants a frame and an action, as in '12 click PlayButton'");

    Step step;
    step.line = lineNumber;
    const bool relative = frameWord.starts_with('+');
    // The plus sign is cut off first, as from_chars does not accept one.
    auto number = wholeNumber(relative ? std::string_view(frameWord).substr(1) : std::string_view(frameWord));
    if (!number || *number > kMaxFrame) return fail("'" + frameWord + "' is not a frame number");
    // After a step in frame 10, "+5" means 15 and "+0" means 10 again. Both terms are at most
    // kMaxFrame, so the sum itself fits before it is checked.
    step.frame = relative ? lastFrame + *number : *number;
    // "+N" steps add up: the sum is held to the same limit, or enough of them would overflow.
    if (step.frame > kMaxFrame) return fail("frame " + frameWord + " lies past any run");
    // The player stops at the first step of a later frame, so steps out of order would be
    // performed late. Equal frames are fine and keep the order of their lines.
    if (step.frame < lastFrame) return fail("frame " + frameWord + " comes before the line above");

    auto action = actions().find(actionWord);
    if (action == actions().end()) return fail("unknown action '" + actionWord + "'");
    step.action = action->second;

    std::string rest;
    // Takes the rest of the line rather than one word, so a name may hold spaces, as in "3 click
    // Play Button".
    std::getline(words, rest);
    rest = trimmed(rest);
    switch (step.action) {
      case Action::PointerDown:
      case Action::PointerMove:
      case Action::PointerUp: {
        std::istringstream xy(rest);
        std::string xWord, yWord, extra;
        xy >> xWord >> yWord >> extra;
        auto x = coordinate(xWord);
        auto y = coordinate(yWord);
        // The third word is read only to refuse it: "1 2 3" is not a point.
        if (!x || !y || !extra.empty()) return fail(actionWord + " wants X Y, not '" + rest + "'");
        if (!nearTheCanvas({*x, *y})) return fail(actionWord + " " + rest + " lies far off the canvas");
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
      case Action::Erase:
      case Action::Quit:
        if (!rest.empty()) return fail(actionWord + " takes nothing after it");
        break;
      case Action::Touches: {
        auto touches = touchesOf(rest);
        if (!touches)
          return fail("touches wants ID PHASE X Y DX DY for each finger, on or near the canvas, not '" + rest + "'");
        step.touches = std::move(*touches);
        break;
      }
      case Action::Type: {
        // An empty word unescapes to empty text without an error, so the check below has to test
        // for it separately.
        auto text = unescapedText(rest);
        if (rest.empty() || rest.find_first_of(" \t") != std::string::npos || !text)
          return fail("type wants one word of text with %XX escapes, not '" + rest + "'");
        step.name = std::move(*text);
        break;
      }
      case Action::FrameTime: {
        auto seconds = coordinate(rest);
        // Zero is allowed, and coordinate has already refused infinite values.
        if (!seconds || *seconds < 0.0f) return fail("frame-time wants seconds, 0 or more, not '" + rest + "'");
        step.seconds = *seconds;
        break;
      }
      case Action::End:
        // The hash may be missing, which leaves the name empty. Lines after an end step are still
        // parsed.
        if (rest.find_first_of(" \t") != std::string::npos) return fail("end wants at most a state hash");
        step.name = rest;
        break;
    }
    lastFrame = step.frame;
    script.steps.push_back(std::move(step));
  }
  return {std::move(script), {}};
}

// These spellings are the script format itself: changing one makes existing scripts with that key
// unreadable.
std::string keyName(engine::Key key) {
  switch (key) {
    case engine::Key::Escape: return "escape";
    case engine::Key::Space: return "space";
    case engine::Key::Return: return "return";
    case engine::Key::Count: break;
  }
  return "?";
}

std::string touchPhaseName(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began: return "began";
    case engine::TouchPhase::Moved: return "moved";
    case engine::TouchPhase::Stationary: return "stationary";
    case engine::TouchPhase::Ended: return "ended";
    case engine::TouchPhase::Canceled: return "canceled";
  }
  return "?";
}

std::string number(float value) { return engine::formatFloat(value); }

// Makes one word that survives the comment cut and the split at blanks: "a b#" becomes "a%20b%23".
// The percent sign is encoded too, or a typed "%41" would read back as "A".
std::string escapedText(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string word;
  for (char c : utf8) {
    // Plain char may be signed; without the cast the bytes of non-ASCII UTF-8 could turn negative
    // and pass for control characters. As it is, bytes from 0x80 up are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte == 0x7f || c == '%' || c == '#') {
      word += '%';
      word += kHex[byte >> 4];
      word += kHex[byte & 15];
    } else {
      word += c;
    }
  }
  return word;
}

std::optional<std::string> unescapedText(std::string_view word) {
  std::string text;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      text += word[i];
      continue;
    }
    // Two digits have to follow the percent sign, so "%4" at the end of a word is refused.
    if (i + 2 >= word.size()) return std::nullopt;
    const int high = hexDigit(word[i + 1]);
    const int low = hexDigit(word[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // For "%41" the digits 4 and 1 give 65, the letter A. The index then skips both digits, and
    // the loop's own step passes the percent sign.
    text += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return text;
}

ParseResult load(const std::string& path) {
  // A folder opens like a file and reads as nothing; a pipe can be read once only, here.
  std::error_code ignored;
  // The error_code overload does not throw; a path that does not exist gives false here and fails
  // at the opening below.
  if (std::filesystem::is_directory(path, ignored)) return {std::nullopt, "input script '" + path + "' is a folder"};
  std::ifstream in(path);
  if (!in) return {std::nullopt, "cannot read input script '" + path + "': " + std::strerror(errno)};
  ParseResult result = parse(in);
  if (!result.script) {
    // The error already starts with the line number, so the result reads "PATH:3: reason".
    result.error = path + ":" + result.error;
  } else if (in.bad()) {
    // A read error ends the getline loop just as the end of the file does. Without this check, a
    // script cut short would be played as if it were whole.
    return {std::nullopt, "cannot read input script '" + path + "' to its end"};
  }
  return result;
}

}  // namespace input_script
