// Any bytes as an --input script: the parser either names the line it refuses or gives steps that
// hold what the format promises, and those steps written out again parse to the same steps.
#include <bit>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "fuzz/fuzz_target.h"
#include "harness/input_script/input_script.h"
#include "platform/render/canvas.h"

namespace {

using input_script::Action;
using input_script::Step;

// The latest frame a script may reach, absolute or summed from "+N" steps.
constexpr std::int64_t kMaxFrame = std::int64_t{1} << 40;

// The word has to be the one the parser reads, because written() puts it into text that is parsed
// again. The "?" is reached only by a value that none of the cases lists.
const char* actionWord(Action action) {
  switch (action) {
    case Action::PointerDown: return "pointer-down";
    case Action::PointerMove: return "pointer-move";
    case Action::PointerUp: return "pointer-up";
    case Action::KeyDown: return "key-down";
    case Action::KeyUp: return "key-up";
    case Action::ButtonDown: return "button-down";
    case Action::ButtonUp: return "button-up";
    case Action::Click: return "click";
    case Action::AppPause: return "app-pause";
    case Action::AppResume: return "app-resume";
    case Action::Touches: return "touches";
    case Action::Type: return "type";
    case Action::Erase: return "erase";
    case Action::Quit: return "quit";
    case Action::FrameTime: return "frame-time";
    case Action::End: return "end";
  }
  return "?";
}

bool isPointer(Action a) { return a == Action::PointerDown || a == Action::PointerMove || a == Action::PointerUp; }
bool isKey(Action a) { return a == Action::KeyDown || a == Action::KeyUp; }
bool isNamed(Action a) { return a == Action::ButtonDown || a == Action::ButtonUp || a == Action::Click; }

// Writes the options first, then one line per step: the frame, the action word and the operands
// that action carries. A click on Play at frame 12 becomes "12 click Play". Frames go out
// absolute, so a "+N" step comes back as its sum.
std::string written(const input_script::Script& script) {
  using input_script::number;
  std::string out;
  for (const std::string& option : script.options) out += "option " + option + '\n';
  for (const Step& step : script.steps) {
    out += std::to_string(step.frame) + ' ' + actionWord(step.action);
    if (isPointer(step.action)) out += ' ' + number(step.point.x) + ' ' + number(step.point.y);
    if (isKey(step.action)) out += ' ' + input_script::keyName(step.key);
    // An end step may have no name, so its name is written only when there is one; checkStep has
    // already rejected an empty name for the named actions.
    if (isNamed(step.action) || (step.action == Action::End && !step.name.empty())) out += ' ' + step.name;
    // Typed text is escaped, since a raw line break in it would cut the step in two.
    if (step.action == Action::Type) out += ' ' + input_script::escapedText(step.name);
    if (step.action == Action::FrameTime) out += ' ' + number(step.seconds);
    for (const engine::Touch& touch : step.touches) {
      out += ' ' + std::to_string(touch.fingerId) + ' ' + input_script::touchPhaseName(touch.phase) + ' ' +
             number(touch.position.x) + ' ' + number(touch.position.y) + ' ' + number(touch.deltaPosition.x) + ' ' +
             number(touch.deltaPosition.y);
    }
    out += '\n';
  }
  return out;
}

// Step::line is not compared, because written() lays the steps out on lines of its own. The key
// counts only for key steps, the only ones it is written for, while the point must match for every
// action.
bool sameSteps(const input_script::Script& a, const input_script::Script& b) {
  if (a.options != b.options || a.steps.size() != b.steps.size()) return false;
  for (std::size_t i = 0; i < a.steps.size(); ++i) {
    const Step& x = a.steps[i];
    const Step& y = b.steps[i];
    if (x.frame != y.frame || x.action != y.action || x.name != y.name || x.touches != y.touches) return false;
    // Comparing bits is stricter than ==: 0.0 and -0.0 differ here, so number() must give text
    // that reads back to the very same float.
    if (std::bit_cast<std::uint32_t>(x.seconds) != std::bit_cast<std::uint32_t>(y.seconds)) return false;
    if (isKey(x.action) && x.key != y.key) return false;
    if (std::bit_cast<std::uint64_t>(x.point) != std::bit_cast<std::uint64_t>(y.point)) return false;
  }
  return true;
}

input_script::ParseResult parsed(std::string_view text) {
  std::istringstream in{std::string(text)};
  return input_script::parse(in);
}

std::size_t lineCount(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::size_t count = 0;
  // A last line without a line break counts, but nothing is counted after a final break: "a\nb"
  // and "a\nb\n" both give 2, and empty text gives 0.
  for (std::string line; std::getline(in, line);) ++count;
  return count;
}

void checkRefusal(const input_script::ParseResult& result, std::string_view text) {
  const std::string& error = result.error;
  std::int64_t line = 0;
  // For "3: bad word" this leaves line at 3 and end at the colon. Without leading digits failure
  // is set, and the check below stops there.
  const auto [end, failure] = std::from_chars(error.data(), error.data() + error.size(), line);
  fuzz::check(
      failure == std::errc() && std::string_view(end).starts_with(": ") && end + 2 < error.data() + error.size(),
      "a refusal does not read 'LINE: what': " + error, text);
  fuzz::check(line >= 1 && static_cast<std::size_t>(line) <= lineCount(text), "a refusal names no line of the text",
              text);
}

// On the canvas or within its own size of it, as a screen's pointer or finger can be.
bool nearTheCanvas(glm::vec2 at) {
  const glm::vec2 canvas = engine::canvasSize();
  // Each coordinate may lie up to 1.5 canvas sizes from the centre: at a width of 1000, x runs
  // from -1000 to 2000. A NaN fails the comparison and is refused.
  return std::abs(at.x - canvas.x * 0.5f) <= canvas.x * 1.5f && std::abs(at.y - canvas.y * 0.5f) <= canvas.y * 1.5f;
}

// before is the preceding step, or null for the first. Several steps may share a frame, but their
// line numbers must strictly rise.
void checkStep(const Step& step, const Step* before, std::string_view text) {
  fuzz::check(step.frame >= 0 && step.frame <= kMaxFrame, "a frame out of range", text);
  if (before) {
    fuzz::check(step.frame >= before->frame, "frames go backwards", text);
    fuzz::check(step.line > before->line, "steps out of line order", text);
  }
  if (isPointer(step.action)) {
    fuzz::check(nearTheCanvas(step.point), "a pointer off any canvas", text);
  }
  for (const engine::Touch& touch : step.touches)
    fuzz::check(nearTheCanvas(touch.position), "a finger off any canvas", text);
  if (isNamed(step.action)) {
    const std::string& name = step.name;
    // This check aborts on an empty name, so front() and back() below always have a character to
    // read. Blanks inside a name are allowed.
    fuzz::check(!name.empty() && name.find_first_of("#\n") == std::string::npos, "a name the line cannot hold", text);
    fuzz::check(std::string_view(" \t\r").find(name.front()) == std::string_view::npos &&
                    std::string_view(" \t\r").find(name.back()) == std::string_view::npos,
                "a name with blanks at its ends", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::bytes(data, size);
  const input_script::ParseResult result = parsed(text);
  if (!result.script) {
    checkRefusal(result, text);
    return 0;
  }
  fuzz::check(result.error.empty(), "steps and an error at once", text);
  const Step* before = nullptr;
  for (const Step& step : result.script->steps) {
    checkStep(step, before, text);
    before = &step;
  }
  const std::string again = written(*result.script);
  const input_script::ParseResult reread = parsed(again);
  // Must come before the comparison, which dereferences reread.script.
  fuzz::check(reread.script.has_value(), "the steps written out are refused: " + reread.error, text);
  fuzz::check(sameSteps(*result.script, *reread.script), "the steps written out read back different", text);
  return 0;
}
