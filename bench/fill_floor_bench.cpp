// The drawn frame against its own fill floor: the same frame's draws with every program swapped
// for a constant colour (RINGFALL_SHADING=flat: the cost of rasterising and writing those pixels
// at all), and where the time above that floor goes, part by part. Each run is the game in a
// window for 300 frames, every frame drawn; the figure is the median of the summary's draw_ms
// (up to the driver's having drawn the frame). On the display when DISPLAY is set (a virtual X
// server: `Xvfb :97 -screen 0 1080x1920x24 &`, then DISPLAY=:97), else through SDL's offscreen
// driver. The runs are taken in turns, five of each; the counters are their medians.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "child_run.h"

namespace {

// The JSON line of a windowed run of `scene` with the shading probe `shading` ("" for the game's
// own frame); empty when the run failed.
std::string windowedRun(const std::filesystem::path& exe, const std::string& scene, const std::string& shading,
                        const std::filesystem::path& folder) {
  std::vector<std::string> environment;
  if (!shading.empty()) environment.push_back("RINGFALL_SHADING=" + shading);
  const bench::ChildRun run = bench::runGame(exe,
                                             {"--scene", scene, "--frames", "300", "--seed", "1", "--data-dir",
                                              (folder / scene).string(), "--draw-every-frame"},
                                             folder / "run.log", std::getenv("DISPLAY") != nullptr, environment);
  return run.ok ? run.out : std::string();
}

// The median of a run's draw_ms; 0 when it has none.
double drawMs(const std::string& json) {
  std::smatch m;
  static const std::regex median("\"draw_ms\":\\{\"median\":([0-9.eE+-]+)");
  return std::regex_search(json, m, median) ? std::stod(m[1]) : 0.0;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Runs each of `probes` once a turn, five turns, and returns each one's median draw_ms.
// RINGFALL_BEFORE_EXE, when set, adds the game's own frame drawn by that build ("before").
std::map<std::string, double> inTurns(benchmark::State& state, const std::string& scene,
                                      const std::vector<std::string>& probes) {
  const std::filesystem::path exe = bench::gameExecutable();
  const char* before = std::getenv("RINGFALL_BEFORE_EXE");
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ringfall-fill-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // The runs of a turn by name ("before" for the other build), each turn starting one later in
  // the list: a run's place in the turn alone moved its figure by several percent.
  std::vector<std::string> names = probes;
  if (before) names.push_back("before");
  std::map<std::string, std::vector<double>> costs;
  std::size_t turn = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < names.size(); ++k) {
      const std::string& name = names[(turn + k) % names.size()];
      const bool other = before && name == "before";
      costs[name].push_back(
          drawMs(windowedRun(other ? std::filesystem::path(before) : exe, scene, other ? "" : name, folder)));
    }
    ++turn;
  }
  std::filesystem::remove_all(folder);
  std::map<std::string, double> medians;
  for (const auto& [probe, v] : costs) {
    if (std::find(v.begin(), v.end(), 0.0) != v.end()) state.SkipWithError(("a run failed: '" + probe + "'").c_str());
    medians[probe] = median(v);
  }
  state.SetLabel(std::getenv("DISPLAY") ? "frames on the display" : "frames through the offscreen driver");
  return medians;
}

// The game's drawn frame (range 0: GameScene, 1: MainScene) against its fill floor.
void BM_AgainstTheFillFloor(benchmark::State& state) {
  const std::map<std::string, double> ms =
      inTurns(state, state.range(0) == 0 ? "GameScene" : "MainScene", {"", "flat"});
  state.counters["frame_ms"] = ms.at("");
  state.counters["floor_ms"] = ms.at("flat");
  state.counters["frame_x"] = ms.at("flat") > 0.0 ? ms.at("") / ms.at("flat") : 0.0;
  if (ms.contains("before")) {
    state.counters["before_ms"] = ms.at("before");
    state.counters["before_x"] = ms.at("flat") > 0.0 ? ms.at("before") / ms.at("flat") : 0.0;
  }
}
BENCHMARK(BM_AgainstTheFillFloor)->ArgName("menu")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// Where GameScene's frame spends its time above the floor: each part drawn flat alone, the
// dither and the fog left out, each part left out. The counters are the median frame in ms.
void BM_ShadingParts(benchmark::State& state) {
  const std::vector<std::string> probes{"",
                                        "flat",
                                        "flat-background",
                                        "flat-meshes",
                                        "flat-ui",
                                        "no-dither",
                                        "no-fog",
                                        "skip-background",
                                        "skip-meshes",
                                        "skip-ui",
                                        "skip-sprites"};
  const std::map<std::string, double> ms = inTurns(state, "GameScene", probes);
  for (const auto& [probe, v] : ms) state.counters[probe.empty() ? "full" : probe] = v;
}
BENCHMARK(BM_ShadingParts)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
