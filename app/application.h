#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "harness/input_script/input_script.h"
#include "platform/app/outside_apps.h"

namespace engine {
class Runtime;
class PreferenceStore;
class AudioOutput;
class UiInput;
class NullRenderer;
class AppServices;
namespace sdl {
class GameWindow;
}
}  // namespace engine
class InputScriptPlayer;
class InputRecorder;

// Puts the engine together from the options, starts the first scene and runs the frame loop
// until the game quits or the frame budget is spent.
class Application {
 public:
  // `script`: the one the options' --input named, as read when they were parsed.
  explicit Application(Options options, std::optional<input_script::Script> script = std::nullopt);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The whole run; returns the process exit status.
  int run();

  // The same run a frame at a time, for a host that owns the loop (a browser page): start(),
  // then frame() until it returns false, then finish() for the exit status. A failed start
  // gives its status in startStatus().
  bool start();
  int startStatus() const;
  bool frame();
  int finish();
  // The end-of-run summary as it stands now.
  nlohmann::json summary() const;
  // Every windowed frame lasts a headless frame's time, as in a screenshot run: the same options
  // then give the same game whatever the display's rate.
  void useFixedStep() { fixedStepAsked_ = true; }
  bool firstFrameDrawn() const { return firstFrameMs_.has_value(); }
  // Outside applications of the host's own (a page's tabs and share sheet), in place of SDL's.
  void useOutsideApps(std::unique_ptr<engine::OutsideApps> apps) { hostOutsideApps_ = std::move(apps); }

 private:
  bool setUp();
  bool prepareReplay();
  bool openRecording();
  void setUpBridge(engine::AppServices& app);
  void runHeadless();
  void beginWindowed();
  // The replay of a recording says whether it ended in the state the recording did.
  void reportReplay();
  void finishRecording();
  void shutDown();

  Options options_;
  // Handed to the script player by the set-up.
  std::optional<input_script::Script> script_;
  std::unique_ptr<engine::AudioOutput> audio_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<InputScriptPlayer> inputPlayer_;
  std::unique_ptr<InputRecorder> recorder_;
  // Where a replayed recording keeps its preferences unless --data-dir says: a fresh folder,
  // removed at the end, so that the replay starts from the recorded store and no player's saves
  // are touched.
  std::filesystem::path replayDataDir_;
  // The input script is a recording (it carries the recorded run's options).
  bool replaying_ = false;
  std::unique_ptr<engine::sdl::GameWindow> window_;
  std::unique_ptr<engine::UiInput> uiInput_;
  std::unique_ptr<engine::NullRenderer> nullRenderer_;
  std::unique_ptr<engine::OutsideApps> outsideApps_;
  std::unique_ptr<engine::OutsideApps> hostOutsideApps_;
  bool windowFailed_ = false;
  // From the start of the process to the end of the first frame drawn (a screenshot's only one).
  std::optional<double> firstFrameMs_;
  std::int64_t framesRun_ = 0;
  // The windowed loop's state between frames.
  bool fixedStep_ = false;
  bool fixedStepAsked_ = false;
  std::int64_t windowedFrames_ = -1;
  std::chrono::steady_clock::time_point lastFrameAt_;
  // What the run adds to the summary besides the window's figures.
  nlohmann::json extra_ = nlohmann::json::object();
};
