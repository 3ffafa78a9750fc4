// A windowed session recorded through the real event path (SDL's events, polled by the window
// backend in the game's own frame loop, with the frame times the clock gives), then replayed
// headless by the game executable.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "app/options.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// The state_hash on the recording's end line.
std::string recordedHash(const std::string& recording) {
  const auto at = recording.rfind(" end ");
  if (at == std::string::npos) return {};
  return recording.substr(at + 5, recording.find('\n', at) - at - 5);
}

std::string replayedHash(const std::filesystem::path& recording, std::string* err = nullptr) {
  const testing_support::GameRun run = testing_support::runGame("--headless --input " + recording.string());
  if (err) *err = run.err;
  if (run.status != 0) return "exit " + std::to_string(run.status) + ": " + run.err;
  return nlohmann::json::parse(run.out).value("state_hash", "");
}

// Plays a player's session into SDL's event queue from its own thread, as the desktop would,
// while the game's loop polls it: a mouse drag, a finger drag, keys, the focus going and coming
// back, and the window closed.
class Desktop {
 public:
  explicit Desktop(std::filesystem::path recording) : recording_(std::move(recording)) {}

  void play() {
    // The window is up once the loop has timed a frame of its own.
    if (!waitFor([&] { return readFile(recording_).find("frame-time") != std::string::npos; })) return;
    mouse(SDL_MOUSEBUTTONDOWN, 60, 200);
    for (int x = 70; x <= 160; x += 10) mouse(SDL_MOUSEMOTION, x, 200);
    mouse(SDL_MOUSEBUTTONUP, 160, 200);
    finger(SDL_FINGERDOWN, 0.5f, 0.6f);
    for (int i = 1; i <= 8; ++i) finger(SDL_FINGERMOTION, 0.5f - 0.03f * static_cast<float>(i), 0.6f);
    finger(SDL_FINGERUP, 0.26f, 0.6f);
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_SPACE);
    burst_ = true;
    key(SDL_KEYDOWN, SDLK_RETURN);
    key(SDL_KEYUP, SDLK_RETURN);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    burst_ = false;
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    mouse(SDL_MOUSEBUTTONDOWN, 150, 300);
    mouse(SDL_MOUSEMOTION, 90, 300);
    mouse(SDL_MOUSEBUTTONUP, 90, 300);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
  }

  void stop() { stopped_ = true; }

 private:
  template <class Condition>
  bool waitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!stopped_ && std::chrono::steady_clock::now() < deadline) {
      if (condition()) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  // The last frame the recording has reached the file.
  long lastFrame() const {
    std::istringstream lines(readFile(recording_));
    long last = -1;
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) last = std::stol(line);
    }
    return last;
  }

  // Each event a frame or two after the one before, whatever the frames last; a burst's events
  // come together.
  void push(SDL_Event& event) {
    if (stopped_) return;
    SDL_PushEvent(&event);
    if (burst_) return;
    const long frame = lastFrame();
    waitFor([&] { return lastFrame() >= frame + 2; });
  }

  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    push(e);
  }

  void finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 42;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }

  void key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    push(e);
  }

  void window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  }

  std::filesystem::path recording_;
  std::atomic<bool> stopped_ = false;
  bool burst_ = false;
};

TEST(WindowedRecording, ReplaysHeadlessToTheSameStateAndAChangedOneDoesNot) {
  // A window of the game's own, on no display; its sound goes nowhere.
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("ALSOFT_DRIVERS", "null", 0);
  testing_support::TempDir dir;
  const std::filesystem::path recording = dir.path() / "session.rec";
  Options options;
  options.scene = "GameScene";
  options.dataDir = (dir.path() / "data").string();
  options.record = recording.string();

  Desktop desktop(recording);
  std::thread player([&] { desktop.play(); });
  int status = -1;
  {
    Application game(options);
    status = game.run();
  }
  desktop.stop();
  player.join();
  ASSERT_EQ(status, 0);

  const std::string recorded = readFile(recording);
  for (const char* line : {"option --seed=", "option --scene=GameScene", " frame-time ", " pointer-down ",
                           " pointer-move ", " touches 0 began ", " touches 0 ended ", " key-down space",
                           " key-down return", " app-pause", " app-resume", " quit"}) {
    EXPECT_NE(recorded.find(line), std::string::npos) << line << " missing from\n" << recorded;
  }
  // Space is recorded as the key alone: the replay's input state makes "Jump" of it again.
  EXPECT_EQ(recorded.find(" button-down Jump"), std::string::npos) << recorded;
  const std::string hash = recordedHash(recorded);
  ASSERT_EQ(hash.size(), 16u) << recorded;

  std::string err;
  EXPECT_EQ(replayedHash(recording, &err), hash);
  EXPECT_NE(err.find("the replay ended in the recorded state " + hash), std::string::npos) << err;

  // Each step of the first drag 200 canvas pixels further to the right: its first step moves the
  // held pointer 200 pixels more, and the tower turns that much further.
  std::istringstream lines(recorded);
  std::string changed;
  bool inFirstDrag = false, dragged = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string frame, action;
    float x = 0.0f, y = 0.0f;
    words >> frame >> action >> x >> y;
    if (action == "pointer-down" && !dragged) inFirstDrag = dragged = true;
    if (action == "pointer-up") inFirstDrag = false;
    if (inFirstDrag && action == "pointer-move")
      line = frame + " pointer-move " + std::to_string(x + 200.0f) + " " + std::to_string(y);
    changed += line + "\n";
  }
  ASSERT_NE(changed, recorded);
  const std::filesystem::path changedRecording = dir.path() / "changed.rec";
  writeFile(changedRecording, changed);
  const std::string changedHash = replayedHash(changedRecording, &err);
  EXPECT_EQ(changedHash.size(), 16u) << changedHash;
  EXPECT_NE(changedHash, hash);
  EXPECT_NE(err.find("the recorded run in " + hash), std::string::npos) << err;
}

}  // namespace
