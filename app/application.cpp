#include "app/application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include "app/recorded_options.h"
#include "app/relaunch_command.h"
#include "app/replay_launcher.h"
#include "app/run_limit.h"
#include "game/app_identity.h"
#include "harness/autoplay/autoplay_bot.h"
#include "harness/autoplay/flappy_bot.h"
#include "harness/autoplay/run_tally.h"
#include "harness/autoplay/throw_bot.h"
#include "harness/autoplay/throw_tally.h"
#include "harness/input_script/input_player.h"
#include "harness/input_script/input_recorder.h"
#include "harness/report/state_hash.h"
#include "harness/report/summary.h"
#include "harness/scenario/bounce_turn.h"
#include "harness/store_writes/store_writer.h"
#include "localization/text_tables.h"
#include "platform/app/app_services.h"
#include "platform/app/null_renderer.h"
#include "platform/app/sdl/device_language.h"
#include "platform/app/sdl/game_window.h"
#include "platform/app/sdl/sdl_outside_apps.h"
#include "platform/audio/audio_output.h"
#include "platform/bridge/launch_command.h"
#if !defined(__EMSCRIPTEN__)
#include "platform/bridge/process_launcher.h"
#endif
#include "platform/bridge/simulated_android.h"
#include "platform/core/background_task.h"
#include "platform/core/log.h"
#include "platform/core/process_clock.h"
#include "platform/core/runtime.h"
#include "platform/online/local_game_services.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text/font_warm_up.h"
#include "platform/ui/ui_input.h"
#include "scenes/scene_catalog.h"

namespace {
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
constexpr std::int64_t kDefaultScreenshotFrames = 90;
// A stall (a dragged window, a breakpoint) counts as this much game time at most.
constexpr float kLongestFrame = 0.1f;

// The game time that a number of headless frames makes, as "0.7 s", "30 min" or "50 h 0 min".
std::string gameTime(std::int64_t frames) {
  const double seconds = static_cast<double>(frames) * kHeadlessFrameTime;
  char text[48];
  if (seconds < 120.0) {
    std::snprintf(text, sizeof text, "%.1f s", seconds);
  } else if (seconds < 7200.0) {
    std::snprintf(text, sizeof text, "%.0f min", seconds / 60.0);
  } else {
    const auto minutes = static_cast<std::int64_t>(seconds / 60.0);
    std::snprintf(text, sizeof text, "%lld h %lld min", static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
  }
  return text;
}

}  // namespace

Application::Application(Options options, std::optional<input_script::Script> script)
    : options_(std::move(options)), script_(std::move(script)) {}

Application::~Application() {
  // The window's systems and GL objects go before the runtime they are attached to.
  window_.reset();
  nullRenderer_.reset();
  runtime_.reset();
  engine::setAudioOutput(nullptr);
  if (!replayDataDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(replayDataDir_, ignored);
  }
}

int Application::run() {
  if (!start()) return startStatus();
  if (window_) {
    while (frame()) window_->pace();
  } else if (options_.scenario) {
    const scenario::Timing timing =
        scenario::runBounceTurn(*runtime_, options_.frames.value_or(kDefaultHeadlessFrames), kHeadlessFrameTime);
    framesRun_ = timing.frames;
    extra_["wall_s"] = timing.wallSeconds;
    extra_["us_per_frame"] = timing.frames > 0 ? timing.wallSeconds * 1e6 / static_cast<double>(timing.frames) : 0.0;
  } else {
    runHeadless();
  }
  return finish();
}

bool Application::start() {
  if (!setUp()) return false;
  if (window_) beginWindowed();
  return true;
}

int Application::startStatus() const { return windowFailed_ ? 1 : 2; }

nlohmann::json Application::summary() const {
  nlohmann::json summary = summarize(*runtime_, framesRun_);
  summary.update(extra_);
  if (window_) {
    if (firstFrameMs_) summary["first_frame_ms"] = *firstFrameMs_;
    summary["renderer"] = window_->description();
    summary["frames_drawn"] = window_->framesDrawn();
    const glm::ivec2 drawable = window_->drawableSize();
    summary["canvas_pixels"] = std::to_string(drawable.x) + "x" + std::to_string(drawable.y);
    const engine::FrameCostTally& costs = window_->frameCosts();
    if (costs.count() > 0) summary["frame_ms"] = {{"median", costs.percentile(0.5)}, {"p99", costs.percentile(0.99)}};
    const engine::FrameCostTally& draws = window_->drawCosts();
    if (draws.count() > 0) summary["draw_ms"] = {{"median", draws.percentile(0.5)}, {"p99", draws.percentile(0.99)}};
    // A window that would show the same frame again keeps showing the last one.
    if (!options_.screenshot) summary["frames_kept"] = window_->framesKept();
  }
  if (nullRenderer_) summary["drawn"] = drawnReport(nullRenderer_->counts());
  return summary;
}

int Application::finish() {
  int status = 0;
  if (window_ && options_.screenshot && !window_->saveScreenshot(*options_.screenshot)) status = 1;
  // A windowed run of a set number of frames is a measured one: it reports like the others.
  if (options_.headless || options_.screenshot || (window_ && options_.frames))
    std::cout << summary().dump() << std::endl;
  reportReplay();
  finishRecording();
  shutDown();
  return status;
}

// A recording's options shape the run it replays; its preferences then start in a folder of
// their own unless one is named, so that a replay never touches a player's saves.
bool Application::prepareReplay() {
  replaying_ = !script_->options.empty();
  if (!replaying_ || options_.dataDir) return true;
  std::string folder = (std::filesystem::temp_directory_path() / "ringfall-replay-XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    std::fprintf(stderr, "ringfall: cannot make a folder for the replay's preferences in %s\n",
                 std::filesystem::temp_directory_path().c_str());
    return false;
  }
  replayDataDir_ = folder;
  options_.dataDir = folder;
  return true;
}

bool Application::openRecording() {
  std::string error;
  recorder_ = InputRecorder::open(*options_.record, kHeadlessFrameTime, error);
  if (!recorder_) {
    std::fprintf(stderr, "ringfall: %s\n", error.c_str());
    return false;
  }
  // A recording replays only from the seed it was made with.
  if (!options_.seed) options_.seed = std::random_device{}();
  return true;
}

bool Application::setUp() {
  if (script_ && !prepareReplay()) return false;
  if (options_.record && !openRecording()) return false;

  // The font service starts and the Latin faces open, and the text tables are read, beside the
  // making of the window here. A screenshot run draws through the offscreen driver and, like a
  // headless run, plays no sound.
  const bool offscreen = options_.screenshot.has_value();
  engine::text::FontWarmUp fonts;
  engine::BackgroundTask tables(text_tables::readGameTables);
  runtime_ = std::make_unique<engine::Runtime>();
  engine::Runtime& runtime = *runtime_;
  registerScenes(runtime.scenes());
  const std::string firstScene = options_.scene.value_or(runtime.scenes().name(0));
  if (!runtime.scenes().indexOf(firstScene)) {
    std::fprintf(stderr, "ringfall: no scene named '%s'\n", firstScene.c_str());
    return false;
  }

  const std::filesystem::path dataDir =
      options_.dataDir ? std::filesystem::path(*options_.dataDir) : engine::defaultDataDir();
  auto& store = runtime.services().own(std::make_unique<engine::PreferenceStore>(dataDir));
  for (const auto& [key, value] : options_.prefs) store.setInt(key, value);
  if (!options_.prefs.empty()) store.save();

  auto& app = runtime.services().own(std::make_unique<engine::AppServices>());
  app.setPlatform(options_.platform);
  app.setIdentifier(app_identity::kApplicationId);
  app.setDeviceLanguage(options_.deviceLanguage.value_or(engine::sdl::deviceLanguage()));
  if (options_.platform == engine::Platform::Android) setUpBridge(app);

  // Each system takes its own place in the frame (platform/core/frame_place.h), whatever the
  // order they are added in below.
  uiInput_ = std::make_unique<engine::UiInput>(runtime);
  if (!options_.headless || offscreen) {
    std::string error;
    window_ = engine::sdl::GameWindow::open(runtime, uiInput_.get(),
                                            {offscreen, options_.gles, !options_.drawEveryFrame}, error);
    if (!window_) {
      std::fprintf(stderr,
                   "ringfall: %s; run with --headless, or --screenshot FILE to draw through SDL's offscreen driver "
                   "(see --help)\n",
                   error.c_str());
      windowFailed_ = true;
      return false;
    }
    window_->attach();
    // Pages and the clipboard go to the desktop only from a window a player sees.
    if (!offscreen) {
      outsideApps_ = hostOutsideApps_ ? std::move(hostOutsideApps_) : std::make_unique<engine::sdl::SdlOutsideApps>();
      app.setOutsideApps(outsideApps_.get());
    }
  } else {
    nullRenderer_ = std::make_unique<engine::NullRenderer>(runtime, uiInput_.get());
    runtime.addSystem(nullRenderer_.get());
  }
  audio_ = engine::AudioOutput::open(options_.headless || offscreen ? engine::AudioOutput::Mode::None
                                                                    : engine::AudioOutput::Mode::Device);
  engine::setAudioOutput(audio_.get());

  if (options_.seed) runtime.random().seed(*options_.seed);
  if (recorder_) {
    recorder_->writeHeader(
        recordedOptions(options_, {*options_.seed, firstScene, app.deviceLanguage(), store.values()}));
    runtime.input().setListener(recorder_.get());
  }
  if (script_) {
    inputPlayer_ = std::make_unique<InputScriptPlayer>(runtime, std::move(*script_), uiInput_.get());
    script_.reset();
    runtime.addSystem(inputPlayer_.get());
  }
  RunTally::of(runtime);
  ThrowTally::of(runtime);
  if (options_.autoplay) {
    // Without a script to walk the menus, the tower bot taps PLAY itself.
    AutoplayBot::install(runtime, options_.levels, /*fromMenu=*/!inputPlayer_);
    ThrowBot::install(runtime);
    FlappyBot::install(runtime);
  }
  if (options_.writeStores) StoreWriter::install(runtime, *options_.writeStores);
  runtime.addSystem(uiInput_.get());
  engine::LocalGameServices::install(runtime,
                                     {options_.signIn, options_.signInDelay, dataDir, /*userName=*/std::nullopt});
  fonts.finish();
  tables.wait();
  runtime.loadSceneNow(firstScene);
  return true;
}

// The phone's framework, simulated. Its alarm really starts the game again, fresh as a phone's
// launcher starts it: on the same device and harness, without what this run was asked to do
// (relaunch_command.h); a replay ends at the restart instead (replay_launcher.h). A finished
// activity or a killed process ends the run after its frame, like a quit: the summary is
// printed and the store saved on the way out.
void Application::setUpBridge(engine::AppServices& app) {
  namespace bridge = engine::bridge;
  auto& android = runtime_->services().own(std::make_unique<bridge::SimulatedAndroid>(std::string(app.identifier())));
  runtime_->services().provide<bridge::Bridge>(&android);
#if defined(__EMSCRIPTEN__)
  // A page starts no process (and refuses the phone's platform before this); its alarm starts nothing.
  android.setLauncher(std::make_unique<ReplayLauncher>());
#else
  if (replaying_)
    android.setLauncher(std::make_unique<ReplayLauncher>());
  else
    android.setLauncher(std::make_unique<bridge::ProcessLauncher>(relaunchCommand(bridge::launchCommand())));
#endif
  android.setProcessEndHandler([&app] { app.quit(); });
  if (const auto& failure = options_.bridgeFail) {
    if (failure->sequence == Options::BridgeFailure::Sequence::Share)
      android.failShareStep(failure->step);
    else
      android.failRestartStep(failure->step);
  }
}

void Application::runHeadless() {
  // A recording ends where the recorded run did, and its frames last as long as they did.
  const std::optional<std::int64_t> recordedEnd =
      inputPlayer_ && !options_.frames ? inputPlayer_->endFrame() : std::nullopt;
  const std::int64_t frames = recordedEnd.value_or(headlessFrameLimit(options_));
  while (framesRun_ < frames && !engine::app().quitRequested()) {
    runtime_->runFrame(inputPlayer_ ? inputPlayer_->frameSeconds(kHeadlessFrameTime) : kHeadlessFrameTime);
    ++framesRun_;
  }
  if (engine::app().quitRequested() || recordedEnd) return;
  std::string line = "ringfall: the run stopped at its time limit of " + std::to_string(frames) + " frames (" +
                     gameTime(frames) + " of game time)";
  if (options_.levels) {
    RunTally* tally = runtime_->services().find<RunTally>();
    if (tally) tally->observe();
    line += " after " + std::to_string(tally ? tally->levelsCompleted() : 0) + " of " +
            std::to_string(*options_.levels) + " levels";
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

void Application::beginWindowed() {
  // Screenshots step like headless runs, so the same options give the same picture.
  fixedStep_ = options_.screenshot.has_value() || fixedStepAsked_;
  // A recording shown (or photographed) ends where it did, in frames as long as it had.
  const std::optional<std::int64_t> recordedEnd = inputPlayer_ ? inputPlayer_->endFrame() : std::nullopt;
  windowedFrames_ = options_.frames.value_or(recordedEnd.value_or(options_.screenshot ? kDefaultScreenshotFrames : -1));
  lastFrameAt_ = std::chrono::steady_clock::now();
}

bool Application::frame() {
  if ((windowedFrames_ >= 0 && framesRun_ >= windowedFrames_) || engine::app().quitRequested()) return false;
  const auto now = std::chrono::steady_clock::now();
  float dt = std::min(std::chrono::duration<float>(now - lastFrameAt_).count(), kLongestFrame);
  if (fixedStep_ || framesRun_ == 0) dt = kHeadlessFrameTime;
  if (inputPlayer_) dt = inputPlayer_->frameSeconds(dt);
  lastFrameAt_ = now;
  // A screenshot needs only its last frame drawn; the frames before it only move the game on.
  if (options_.screenshot) window_->setDrawing(framesRun_ + 1 >= windowedFrames_);
  runtime_->runFrame(dt);
  if (!firstFrameMs_ && window_->framesDrawn() > 0) {
    window_->finish();
    firstFrameMs_ = engine::msSinceProcessStart();
    engine::log::info("first frame drawn " + std::to_string(std::lround(*firstFrameMs_)) +
                      " ms after the process started");
  }
  ++framesRun_;
  return true;
}

void Application::reportReplay() {
  if (!inputPlayer_ || !inputPlayer_->endFrame() || inputPlayer_->endHash().empty()) return;
  if (framesRun_ != *inputPlayer_->endFrame()) {
    engine::log::warning("the replay stopped after " + std::to_string(framesRun_) + " frames, the recorded run after " +
                         std::to_string(*inputPlayer_->endFrame()));
    return;
  }
  if (RunTally* tally = runtime_->services().find<RunTally>()) tally->observe();
  const std::string hash = stateHash(*runtime_);
  if (hash == inputPlayer_->endHash())
    engine::log::info("the replay ended in the recorded state " + hash);
  else
    engine::log::warning("the replay ended in state " + hash + ", the recorded run in " + inputPlayer_->endHash());
}

void Application::finishRecording() {
  if (!recorder_) return;
  runtime_->input().setListener(nullptr);
  if (RunTally* tally = runtime_->services().find<RunTally>()) tally->observe();
  recorder_->finish(framesRun_, stateHash(*runtime_));
  engine::log::info("recorded " + std::to_string(framesRun_) + " frames to " + *options_.record);
}

void Application::shutDown() {
  // Writes that no component saved are kept on a clean quit.
  auto& store = engine::prefs();
  if (store.hasUnsavedChanges()) store.save();
  if (auto* android = runtime_->services().find<engine::bridge::SimulatedAndroid>()) android->runEnding();
}
