/*
 * Plays input scripts, records them, and checks that a recording brings back what it was made
 * from. Two tests stay in this process: they parse script text, drive an engine runtime through a
 * player, and compare the steps read back or the frame lengths handed out. The others start the
 * whole game, first with --record and then with the recording as --input, and compare the
 * state_hash in the two JSON summaries. Standard error tells whether the replay itself found the
 * recorded end state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "harness/input_script/input_player.h"
#include "harness/input_script/input_recorder.h"
#include "harness/input_script/input_script.h"
#include "platform/core/runtime.h"
#include "platform/ui/ui_input.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::runGame;

// Used for failure messages; a file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole standard output must be one JSON document, or the parse throws. A failed run is
// reported here and yields an empty object, so a caller can go on with value() and a default.
nlohmann::json summaryOf(const GameRun& run) {
  EXPECT_EQ(run.status, 0) << run.err;
  return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
}

// Everything a step holds, as one line, to compare steps.
std::string described(const input_script::Step& s) {
  // The step's source line stays out of the text, since the option lines at the head of a
  // recording shift the steps down.
  std::ostringstream out;
  out << s.frame << ' ' << static_cast<int>(s.action) << ' ' << s.point.x << ',' << s.point.y << ' '
      << static_cast<int>(s.key) << " [" << s.name << "] " << s.seconds;
  for (const engine::Touch& t : s.touches) {
    out << " (" << t.fingerId << ' ' << static_cast<int>(t.phase) << ' ' << t.position.x << ',' << t.position.y << ' '
        << t.deltaPosition.x << ',' << t.deltaPosition.y << ')';
  }
  return out.str();
}

// A script of every input a recording holds, played and recorded again, reads back step for
// step, floats to the last bit and text byte for byte.
TEST(Recording, OfAPlayedScriptReadsBackAsTheSameSteps) {
  const std::string script =
      "0 pointer-down 0.1 1e-07\n"
      "0 pointer-move 1234.5679 -1.1754944e-38\n"
      "0 button-down Fire1\n"
      "1 frame-time 0.033333335\n"
      "1 touches 0 began 540 960 0 0 3 moved 1.5 2.25 -0.33333334 7\n"
      "1 key-down space\n"
      "2 touches\n"
      "2 key-up return\n"
      "2 type a%20b%23c%25%C3%A9%0A\n"
      "2 erase\n"
      "3 frame-time 0.1\n"
      "3 app-pause\n"
      "3 app-resume\n"
      "3 pointer-up 1079.9999 1920\n"
      "3 button-up Jump\n"
      "4 click Nobody Here\n"
      "4 quit\n";
  std::istringstream in(script);
  const input_script::ParseResult original = input_script::parse(in);
  ASSERT_TRUE(original.script) << original.error;
  // Step 8, counted from zero, is the type line. Its escapes cover what would otherwise break the
  // line: %20 a space, %23 the comment sign, %25 the escape sign itself, %0A a line end. %C3%A9 is
  // one letter in two UTF-8 bytes.
  EXPECT_EQ(original.script->steps[8].name, "a b#c%\xC3\xA9\n");

  testing_support::TempDir dir;
  const std::string path = (dir.path() / "again.rec").string();
  {
    // The recorder goes out of scope with this block, before the file is read back.
    engine::Runtime runtime;
    engine::UiInput ui(runtime);
    InputScriptPlayer player(runtime, *original.script, &ui);
    std::string error;
    auto recorder = InputRecorder::open(path, 1.0f / 60.0f, error);
    ASSERT_TRUE(recorder) << error;
    recorder->writeHeader({"--seed=7"});
    runtime.input().setListener(recorder.get());
    runtime.addSystem(&player);
    // Five frames, 0 to 4, reach the script's last steps on frame 4. The length is asked for
    // before each frame runs, because runFrame takes it as its argument.
    for (int frame = 0; frame < 5; ++frame) runtime.runFrame(player.frameSeconds(1.0f / 60.0f));
    // The runtime is declared first and so outlives the player and the recorder; both are detached
    // before they are destroyed.
    runtime.removeSystem(&player);
    runtime.input().setListener(nullptr);
    recorder->finish(5, "0123456789abcdef");
  }
  std::ifstream again(path);
  const input_script::ParseResult recorded = input_script::parse(again);
  ASSERT_TRUE(recorded.script) << recorded.error << "\n" << readFile(path);
  EXPECT_EQ(recorded.script->options, std::vector<std::string>{"--seed=7"});
  const auto& steps = recorded.script->steps;
  // The 17 steps of the script, plus the End step that finish() adds with its frame and hash.
  ASSERT_EQ(steps.size(), original.script->steps.size() + 1) << readFile(path);
  for (std::size_t i = 0; i < original.script->steps.size(); ++i)
    EXPECT_EQ(described(steps[i]), described(original.script->steps[i])) << i;
  EXPECT_EQ(steps.back().frame, 5);
  EXPECT_EQ(steps.back().action, input_script::Action::End);
  EXPECT_EQ(steps.back().name, "0123456789abcdef");
}

TEST(Recording, FrameTimesHoldUntilTheNextAndDefaultBeforeTheFirst) {
  std::istringstream in("2 frame-time 0.05\n+0 click A\n4 frame-time 0.02\n");
  const input_script::ParseResult parsed = input_script::parse(in);
  ASSERT_TRUE(parsed.script) << parsed.error;
  engine::Runtime runtime;
  InputScriptPlayer player(runtime, *parsed.script);
  runtime.addSystem(&player);
  std::vector<float> seconds;
  for (int frame = 0; frame < 6; ++frame) {
    // Frames 0 and 1 come before any frame-time and get the 0.25 passed in; 2 and 3 get 0.05, 4
    // and 5 get 0.02.
    seconds.push_back(player.frameSeconds(0.25f));
    runtime.runFrame(seconds.back());
  }
  runtime.removeSystem(&player);
  EXPECT_EQ(seconds, (std::vector<float>{0.25f, 0.25f, 0.05f, 0.05f, 0.02f, 0.02f}));
}

struct RecordedRun {
  const char* name;
  // The recorded run's options; its replay gets none of them.
  const char* options;
  // Empty when the run gets no --input.
  const char* script;
};
// GoogleTest finds this by argument type and shows the case's name instead of the struct's raw
// bytes.
void PrintTo(const RecordedRun& c, std::ostream* out) { *out << c.name; }

class RecordAndReplay : public testing::TestWithParam<RecordedRun> {};

// The recording alone gives the replay the same end: every option that shaped the run, the
// seed the run drew and the preferences it started from come with it.
TEST_P(RecordAndReplay, EndsInTheRecordedState) {
  testing_support::TempDir dir;
  std::string args = std::string("--headless --data-dir ") + (dir.path() / "data").string() + " " + GetParam().options;
  if (*GetParam().script) {
    const std::filesystem::path script = dir.path() / "script.txt";
    std::ofstream(script) << GetParam().script;
    args += " --input " + script.string();
  }
  const std::filesystem::path recording = dir.path() / "run.rec";
  const nlohmann::json recorded = summaryOf(runGame(args + " --record " + recording.string()));
  // The summary is const, and operator[] on a const json requires the key to exist, so this must
  // hold before the comparison below.
  ASSERT_TRUE(recorded.contains("state_hash"));

  // The replay keeps its preferences in a folder of its own: none appears under the data home.
  const std::filesystem::path home = dir.path() / "home";
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  const GameRun replay = runGame("--headless --input " + recording.string());
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(summaryOf(replay).value("state_hash", ""), recorded["state_hash"]) << readFile(recording);
  EXPECT_NE(replay.err.find("the replay ended in the recorded state"), std::string::npos) << replay.err;
  // The test never creates this folder, so its existence alone would show that the replay wrote
  // there.
  EXPECT_FALSE(std::filesystem::exists(home));
}

// The "+N" frames add up from line to line: in the first case the pause falls on frame 41, the
// resume on 61 and the click on 71. The cases with an empty script leave the playing to
// --autoplay.
INSTANTIATE_TEST_SUITE_P(
    Runs, RecordAndReplay,
    testing::Values(
        RecordedRun{"MenuLoopOnAPhone", "--frames 900 --platform android --level 3 --device-language Korean",
                    "10 pointer-down 540 820\n+1 pointer-up 540 820\n+30 app-pause\n+20 app-resume\n"
                    "+10 click ContinueButton\n+30 key-down escape\n+1 key-up escape\n+10 pointer-down 300 1200\n"
                    "+5 pointer-move 500 1210\n+5 pointer-up 500 1210\n"},
        RecordedRun{"TowerBot", "--scene GameScene --autoplay --frames 1200", ""},
        RecordedRun{"FlightBotSignInFails", "--scene Flappy --autoplay --frames 900 --signin fail --signin-delay 3",
                    ""},
        RecordedRun{"QuitThroughTheExitQuestion", "--frames 2000", "20 click ExitButton\n+10 click ExitYesButton\n"}));

TEST(RecordAndReplay, TheCommandLineHasTheLastWord) {
  testing_support::TempDir dir;
  const std::filesystem::path recording = dir.path() / "run.rec";
  const nlohmann::json recorded =
      summaryOf(runGame("--headless --scene GameScene --autoplay --frames 300 --level 2 --data-dir " +
                        (dir.path() / "data").string() + " --record " + recording.string()));
  // The recording carries --level 2; the --level 5 given here overrides it, so the replay ends
  // elsewhere.
  const GameRun other = runGame("--headless --level 5 --input " + recording.string());
  // A replay that ends in another state still exits with status 0, which summaryOf expects.
  const nlohmann::json replayed = summaryOf(other);
  EXPECT_NE(replayed.value("state_hash", ""), recorded["state_hash"]);
  EXPECT_NE(other.err.find("the replay ended in state"), std::string::npos) << other.err;
}

TEST(RecordAndReplay, ARecordingThatCannotBeWrittenStopsTheRun) {
  // This run has to fail, so its status is checked directly and not through summaryOf.
  const GameRun run = runGame("--headless --frames 2 --record /no/such/folder/run.rec");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("cannot write the recording '/no/such/folder/run.rec'"), std::string::npos) << run.err;
}

}  // namespace
