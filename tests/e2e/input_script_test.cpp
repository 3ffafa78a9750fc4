#include <gtest/gtest.h>

#include <sstream>

#include "harness/input_script/input_player.h"
#include "harness/input_script/input_script.h"
#include "platform/core/runtime.h"
#include "platform/ui/widgets.h"

namespace {

input_script::ParseResult parseText(const std::string& text) {
  std::istringstream in(text);
  return input_script::parse(in);
}

TEST(InputScript, ReadsEveryActionWithAbsoluteAndRelativeFrames) {
  auto parsed = parseText(
      "# a comment line\n"
      "\n"
      "3 pointer-down 540 960.5\n"
      "+2 pointer-move 600 960   # drag right\n"
      "+0 pointer-up 600 960\n"
      "10 key-down escape\n"
      "11 key-up escape\n"
      "12 button-down Fire1\n"
      "+1 button-up Fire1\n"
      "20 click Help Close Button\n"
      "21 app-pause\n"
      "+30 app-resume\n");
  ASSERT_TRUE(parsed.script) << parsed.error;
  const auto& steps = parsed.script->steps;
  ASSERT_EQ(steps.size(), 10u);
  using input_script::Action;
  const std::pair<std::int64_t, Action> expected[] = {
      {3, Action::PointerDown}, {5, Action::PointerMove}, {5, Action::PointerUp}, {10, Action::KeyDown},
      {11, Action::KeyUp},      {12, Action::ButtonDown}, {13, Action::ButtonUp}, {20, Action::Click},
      {21, Action::AppPause},   {51, Action::AppResume}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].frame, expected[i].first) << i;
    EXPECT_EQ(steps[i].action, expected[i].second) << i;
  }
  EXPECT_EQ(steps[0].point, glm::vec2(540.0f, 960.5f));
  EXPECT_EQ(steps[3].key, engine::Key::Escape);
  EXPECT_EQ(steps[5].name, "Fire1");
  EXPECT_EQ(steps[7].name, "Help Close Button");
  EXPECT_EQ(steps[7].line, 10);
}

TEST(InputScript, RefusesBadLinesNamingTheLine) {
  const std::pair<const char*, const char*> bad[] = {
      {"5 click A\n4 click B\n", "2:"},        // frames go backwards
      {"5 klick A\n", "1:"},                   // unknown action
      {"-1 click A\n", "1:"},                  // negative frame
      {"x click A\n", "1:"},                   // not a number
      {"1 pointer-down 10\n", "1:"},           // one coordinate
      {"1 pointer-down 10 20 30\n", "1:"},     // three
      {"1 pointer-down 10 nan\n", "1:"},       // not finite
      {"1 key-down tab\n", "1:"},              // unknown key
      {"1 click\n", "1:"},                     // no name
      {"1 app-pause now\n", "1:"},             // stray word
      {"1\n", "1:"},                           // no action
      {"+1099511627777 click A\n", "1:"},      // past any run
      {"1 touches 0 began 1 2 0\n", "1:"},     // a finger short of a word
      {"1 touches 0 lifted 1 2 0 0\n", "1:"},  // unknown phase
      {"1 type\n", "1:"},                      // no text
      {"1 type a b\n", "1:"},                  // a space not escaped
      {"1 type 50%2\n", "1:"},                 // a cut escape
      {"1 type %zz\n", "1:"},                  // not hex
      {"1 frame-time -0.1\n", "1:"},           // time going back
      {"1 frame-time inf\n", "1:"},            // not finite
      {"1 end abc def\n", "1:"},               // two hashes
      {"1 quit now\n", "1:"},                  // stray word
      {"option seed=7\n", "1:"},               // not an option
      {"option --seed=7 --frames=3\n", "1:"},  // two on a line
      // Points far off the canvas: no screen makes them, and they would blow the tower's turn up.
      {"1 pointer-move 3.4e38 960\n", "1:"},
      {"1 click A\n2 pointer-down 540 -1921\n", "2:"},
      {"1 pointer-up 2161 960\n", "1:"},
      {"1 touches 0 began 1e30 5 0 0\n", "1:"},
      {"1 touches 0 moved 5 5 0 -6000\n", "1:"},
  };
  for (const auto& [text, where] : bad) {
    auto parsed = parseText(text);
    EXPECT_FALSE(parsed.script) << text;
    EXPECT_TRUE(parsed.error.starts_with(where)) << text << " -> " << parsed.error;
  }
  EXPECT_FALSE(input_script::load("/no/such/input/script").script);
}

// A finger sliding off the screen still reads: the canvas grown by its own size each way.
TEST(InputScript, TakesPointsOnAndNearTheCanvas) {
  auto parsed = parseText(
      "1 pointer-down -1080 -1920\n1 pointer-move 2160 3840\n1 pointer-up 540 960\n"
      "2 touches 0 moved -1080 3840 -3240 5760\n");
  ASSERT_TRUE(parsed.script) << parsed.error;
  EXPECT_EQ(parsed.script->steps[1].point, glm::vec2(2160.0f, 3840.0f));
}

// A file of more lines than an int counts names them right, far past 2^31 (the lines before
// stand for the part of the file already read).
TEST(InputScript, CountsLinesPastTheRangeOfAnInt) {
  constexpr std::int64_t kBefore = std::int64_t{1} << 32;
  std::istringstream good("# a comment\n3 click A\n");
  const auto parsed = input_script::parse(good, kBefore);
  ASSERT_TRUE(parsed.script) << parsed.error;
  EXPECT_EQ(parsed.script->steps[0].line, kBefore + 2);
  std::istringstream bad("3 click A\n\n4 klick B\n");
  EXPECT_EQ(input_script::parse(bad, kBefore).error, "4294967299: unknown action 'klick'");
}

// Each "+N" is within the limit and so is the frame before it; their sum is not, and enough such
// lines would overflow the frame count.
TEST(InputScript, RefusesRelativeFramesThatAddUpPastAnyRun) {
  auto parsed = parseText("1099511627776 click A\n+1 click B\n");
  EXPECT_FALSE(parsed.script);
  EXPECT_TRUE(parsed.error.starts_with("2:")) << parsed.error;
}

// Records what the input state held on each frame the runtime ran.
struct Seen {
  std::vector<bool> keyDown, pointerHeld;
  int clicks = 0;
};
class Recorder : public engine::Component {
 public:
  Seen* seen = nullptr;
  void update() override {
    seen->keyDown.push_back(engine::input().keyDown(engine::Key::Escape));
    seen->pointerHeld.push_back(engine::input().pointerHeld());
  }
};

TEST(InputScript, PlayerActsOnTheFrameGivenAndClicksByName) {
  engine::Runtime runtime;
  Seen seen;
  runtime.createObject("Recorder").addComponent<Recorder>().seen = &seen;
  auto& button = runtime.createObject("Go").addComponent<engine::Button>();
  button.onClick = [&] { ++seen.clicks; };
  engine::Object& hidden = runtime.createObject("Hidden");
  hidden.addComponent<engine::Button>().onClick = [&] { ++seen.clicks; };
  hidden.setActive(false);

  auto parsed = parseText(
      "1 key-down escape\n2 key-up escape\n2 pointer-down 5 5\n3 click Go\n3 click Hidden\n3 click Nobody\n"
      "4 pointer-up 5 5\n");
  ASSERT_TRUE(parsed.script) << parsed.error;
  InputScriptPlayer player(runtime, *parsed.script);
  runtime.addSystem(&player);
  for (int i = 0; i < 6; ++i) runtime.runFrame(1.0f / 60.0f);
  runtime.removeSystem(&player);

  EXPECT_EQ(seen.keyDown, (std::vector<bool>{false, true, false, false, false, false}));
  EXPECT_EQ(seen.pointerHeld, (std::vector<bool>{false, false, true, true, false, false}));
  EXPECT_EQ(seen.clicks, 1);
  EXPECT_TRUE(player.finished());
}

}  // namespace
