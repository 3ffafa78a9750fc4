// What drawing costs: a frame of the game scene at 1080x1920 through SDL's offscreen driver
// beside the same frame with the null renderer; the time from a process's start to its first
// drawn frame; the peak memory of a windowed run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/app/app_services.h"
#include "platform/app/null_renderer.h"
#include "platform/app/sdl/game_window.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text/font_catalog.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/ui_input.h"
#include "scenes/scene_catalog.h"

#include "child_run.h"

namespace {

using bench::ChildRun;
using bench::gameExecutable;
using bench::runGame;

constexpr float kFrame = 1.0f / 60.0f;

long residentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// First, before anything opens a face. What opening faces costs: the first English text opens Noto Sans only; a
// Japanese one then opens the CJK collection's Japanese face, and no other.
void BM_LazyFaces(benchmark::State& state) {
  engine::text::FontCatalog& fonts = engine::text::FontCatalog::instance();
  for (auto _ : state) {
    const long before = residentKb();
    engine::text::layoutText("Level 12 complete! Best score: 345", {});
    const long afterLatin = residentKb();
    const int latinFaces = fonts.loadedCount();
    engine::text::TextStyle ja;
    ja.language = "ja";
    engine::text::layoutText("レベル12クリア！ベストスコア：345", ja);
    const long afterJapanese = residentKb();
    state.counters["faces_after_latin"] = latinFaces;
    state.counters["faces_after_japanese"] = fonts.loadedCount();
    state.counters["latin_MB"] = static_cast<double>(afterLatin - before) / 1024.0;
    state.counters["japanese_MB"] = static_cast<double>(afterJapanese - afterLatin) / 1024.0;
  }
}
BENCHMARK(BM_LazyFaces)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game scene at a level, drawn by the GL renderer through the offscreen driver or by the
// null renderer, with the same frame loop either way.
class GameSceneRun {
 public:
  GameSceneRun(int level, bool draw) : ui_(runtime_) {
    auto& store = runtime_.services().own(std::make_unique<engine::PreferenceStore>());
    store.setInt("CurrentLevelIndex", level);
    runtime_.services().own(std::make_unique<engine::AppServices>());
    registerScenes(runtime_.scenes());
    if (draw) {
      std::string error;
      window_ = engine::sdl::GameWindow::open(runtime_, &ui_, {true}, error);
      if (!window_) {
        error_ = error;
        return;
      }
      window_->attach();
    } else {
      runtime_.addSystem(&null_);
    }
    runtime_.addSystem(&ui_);
    runtime_.loadSceneNow("GameScene");
    for (int i = 0; i < 30; ++i) frame();
  }
  ~GameSceneRun() { window_.reset(); }

  void frame() {
    runtime_.runFrame(kFrame);
    // The driver draws behind the call's back; count the frame as done when its pixels are.
    if (window_) window_->finish();
  }
  const std::string& error() const { return error_; }

 private:
  engine::Runtime runtime_;
  engine::UiInput ui_;
  engine::NullRenderer null_{runtime_, &ui_};
  std::unique_ptr<engine::sdl::GameWindow> window_;
  std::string error_;
};

// range(1): 1 for the GL renderer, 0 for the null renderer.
void BM_RenderedFrame(benchmark::State& state) {
  const bool gl = state.range(1) != 0;
  GameSceneRun run(static_cast<int>(state.range(0)), gl);
  if (!run.error().empty()) {
    state.SkipWithError(run.error().c_str());
    return;
  }
  for (auto _ : state) run.frame();
  state.counters["rss_MB"] = static_cast<double>(residentKb()) / 1024.0;
  state.SetLabel(gl ? "gl offscreen 1080x1920" : "null renderer");
}
BENCHMARK(BM_RenderedFrame)
    ->ArgNames({"level", "gl"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// A number of the JSON line a run printed: "first_frame_ms", "peak_rss_mb" or, for the
// median of frame_ms, "median".
double jsonNumber(const std::string& out, const std::string& key) {
  std::smatch m;
  if (std::regex_search(out, m, std::regex("\"" + key + "\":([0-9.eE+-]+)"))) return std::stod(m[1]);
  return 0.0;
}

// The game in a window (the offscreen driver stands in for a display: a 406x722 window) for 120
// frames: its first-frame line and its peak memory; and the same run headless, beside it.
void BM_WindowedRun(benchmark::State& state) {
  const std::filesystem::path exe = gameExecutable();
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("ringfall-bench-" + std::to_string(getpid()));
  const std::vector<std::string> common{"--scene", "GameScene", "--frames", "120", "--data-dir", data.string()};
  std::filesystem::create_directories(data);
  double firstFrameMs = 0.0, windowedMb = 0.0, headlessMb = 0.0;
  for (auto _ : state) {
    const ChildRun windowed = runGame(exe, common, data / "windowed.log");
    if (!windowed.ok) {
      state.SkipWithError("the windowed run failed");
      return;
    }
    std::smatch m;
    if (std::regex_search(windowed.log, m, std::regex("first frame drawn (\\d+) ms"))) firstFrameMs = std::stod(m[1]);
    windowedMb = static_cast<double>(windowed.peakKb) / 1024.0;
    std::vector<std::string> headless = common;
    headless.push_back("--headless");
    headlessMb = static_cast<double>(runGame(exe, headless, data / "headless.log").peakKb) / 1024.0;
  }
  std::filesystem::remove_all(data);
  state.counters["first_frame_ms"] = firstFrameMs;
  state.counters["windowed_peak_MB"] = windowedMb;
  state.counters["headless_peak_MB"] = headlessMb;
}
BENCHMARK(BM_WindowedRun)->Iterations(3)->Unit(benchmark::kMillisecond);

// The game against the floor under it, in one run, taken in turns: `bare_first_frame` (an SDL
// window with a GL 3.3 context that only clears and swaps), the same window 4x multisampled (the
// window a game asking for smooth edges gets, and the floor as first measured, when the game
// still drew multisampled: `msaa_*`), and the game's own summary. The
// first frame and the peak memory of screenshot runs (MainScene and GameScene, one frame); the
// cost of a drawn frame in a window of 300 frames, on the display when DISPLAY is set (a virtual
// X server gives the software driver's figure), else through the offscreen driver.
void BM_AgainstTheFloor(benchmark::State& state) {
  const std::filesystem::path exe = gameExecutable();
  const std::filesystem::path floor = exe.parent_path() / "bench" / "bare_first_frame";
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("ringfall-floor-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  const bool onDisplay = std::getenv("DISPLAY") != nullptr;
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  std::vector<double> floorFirst, mainFirst, gameFirst, floorFrame, gameFrame, mainFrame, floorMb, gameMb;
  std::vector<double> msaaFirst, msaaFrame, msaaMb;
  for (auto _ : state) {
    const ChildRun bare = runGame(floor, {}, data / "floor.log");
    const ChildRun bareWindow = runGame(floor, {"--frames", "300"}, data / "floor-window.log", onDisplay);
    const ChildRun msaa = runGame(floor, {"--samples", "4"}, data / "msaa.log");
    const ChildRun msaaWindow =
        runGame(floor, {"--samples", "4", "--frames", "300"}, data / "msaa-window.log", onDisplay);
    if (!bare.ok || !bareWindow.ok || !msaa.ok || !msaaWindow.ok) {
      state.SkipWithError("the floor program failed");
      return;
    }
    floorFirst.push_back(jsonNumber(bare.out, "first_frame_ms"));
    floorMb.push_back(static_cast<double>(bare.peakKb) / 1024.0);
    floorFrame.push_back(jsonNumber(bareWindow.out, "median"));
    msaaFirst.push_back(jsonNumber(msaa.out, "first_frame_ms"));
    msaaMb.push_back(static_cast<double>(msaa.peakKb) / 1024.0);
    msaaFrame.push_back(jsonNumber(msaaWindow.out, "median"));
    for (const char* scene : {"MainScene", "GameScene"}) {
      const std::string dir = (data / scene).string();
      const ChildRun shot = runGame(exe,
                                    {"--scene", scene, "--frames", "1", "--seed", "1", "--data-dir", dir,
                                     "--screenshot", (data / "shot.png").string()},
                                    data / "shot.log");
      // Every frame drawn: a still menu's window would otherwise keep its first frame on screen.
      const ChildRun window =
          runGame(exe, {"--scene", scene, "--frames", "300", "--seed", "1", "--data-dir", dir, "--draw-every-frame"},
                  data / "window.log", onDisplay);
      if (!shot.ok || !window.ok) {
        state.SkipWithError("a game run failed");
        return;
      }
      const bool menu = std::strcmp(scene, "MainScene") == 0;
      (menu ? mainFirst : gameFirst).push_back(jsonNumber(shot.out, "first_frame_ms"));
      (menu ? mainFrame : gameFrame).push_back(jsonNumber(window.out, "median"));
      if (!menu) gameMb.push_back(static_cast<double>(shot.peakKb) / 1024.0);
    }
  }
  std::filesystem::remove_all(data);
  const auto put = [&](const char* name, const std::vector<double>& v) { state.counters[name] = median(v); };
  put("floor_first_ms", floorFirst);
  put("menu_first_ms", mainFirst);
  put("game_first_ms", gameFirst);
  put("floor_frame_ms", floorFrame);
  put("menu_frame_ms", mainFrame);
  put("game_frame_ms", gameFrame);
  put("floor_peak_MB", floorMb);
  put("game_peak_MB", gameMb);
  const auto ratio = [&](const std::vector<double>& a, const std::vector<double>& b) {
    return median(b) > 0.0 ? median(a) / median(b) : 0.0;
  };
  state.counters["menu_first_x"] = ratio(mainFirst, floorFirst);
  state.counters["game_first_x"] = ratio(gameFirst, floorFirst);
  state.counters["menu_frame_x"] = ratio(mainFrame, floorFrame);
  state.counters["game_frame_x"] = ratio(gameFrame, floorFrame);
  state.counters["game_peak_x"] = ratio(gameMb, floorMb);
  put("msaa_first_ms", msaaFirst);
  put("msaa_frame_ms", msaaFrame);
  put("msaa_peak_MB", msaaMb);
  state.counters["menu_first_x_msaa"] = ratio(mainFirst, msaaFirst);
  state.counters["game_first_x_msaa"] = ratio(gameFirst, msaaFirst);
  state.counters["menu_frame_x_msaa"] = ratio(mainFrame, msaaFrame);
  state.counters["game_frame_x_msaa"] = ratio(gameFrame, msaaFrame);
  state.counters["game_peak_x_msaa"] = ratio(gameMb, msaaMb);
  state.SetLabel(onDisplay ? "frames on the display" : "frames through the offscreen driver");
}
BENCHMARK(BM_AgainstTheFloor)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
