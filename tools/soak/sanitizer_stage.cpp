/*
 * Plays the sanitized game three times in parallel and gathers what went wrong in one shared
 * StageReport. runSanitizerStage sets up the plays and gives each a thread; play runs the game to
 * its end, scans its error lines, checks its exit status and parses its output as a JSON summary,
 * which goes to the play's own judge. The threads share the report, whose methods do their own
 * locking.
 */
#include "tools/soak/sanitizer_stage.h"

#include <functional>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/soak/game_child.h"
#include "tools/soak/game_run.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kRunTimeout{3600};

// A report of any of the three sanitizers starts with one of these.
bool isSanitizerReport(const std::string& line) {
  return line.find("ERROR: AddressSanitizer") != std::string::npos ||
         line.find("ERROR: LeakSanitizer") != std::string::npos ||
         line.find("WARNING: AddressSanitizer") != std::string::npos ||
         line.find("runtime error:") != std::string::npos;
}

// The name is both the run's folder under the work path and the prefix of its faults, so two plays
// must not share one.
struct Play {
  std::string name;
  std::vector<std::string> args;
  // What the summary must show for the bot to have played; the figure it adds, or a fault.
  std::function<void(const nlohmann::json& summary, StageReport& report)> judge;
};

void play(const Play& p, const SanitizerSettings& settings, StageReport& report) {
  const fs::path dir = settings.work / p.name;
  fs::create_directories(dir);
  std::vector<std::string> args{"--headless", "--autoplay", "--seed", std::to_string(settings.seed),
                                "--data-dir", dir.string()};
  args.insert(args.end(), p.args.begin(), p.args.end());
  std::vector<std::string> env = gameEnvironment();
  env.push_back("ASAN_OPTIONS=detect_leaks=1");
  // With halt_on_error, undefined behaviour ends the run, so it shows in the exit status as well
  // as in the error lines.
  env.push_back("UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1");
  const FinishedRun run = runToEnd(settings.exe, args, env, kRunTimeout);
  report.count("sanitized runs");
  std::int64_t reports = 0;
  for (const std::string& line : run.errLines) {
    if (!isSanitizerReport(line)) continue;
    ++reports;
    report.fault(p.name + ": " + line);
  }
  // Counted even when zero, so the figure is still printed when nothing was reported.
  report.count("sanitizer reports", reports);
  if (!exitedWith(run.status, 0)) {
    report.fault(p.name + ": the run ended with " + describeStatus(run.status) + "; last line: " + lastLine(run));
    return;
  }
  // With exceptions off, malformed output parses to a discarded value, which is not an object, so
  // the check below catches both cases.
  const nlohmann::json summary = nlohmann::json::parse(run.out, nullptr, false);
  if (!summary.is_object()) {
    report.fault(p.name + ": no summary");
    return;
  }
  p.judge(summary, report);
}

}  // namespace

void runSanitizerStage(const SanitizerSettings& settings, StageReport& report) {
  std::error_code ec;
  if (!fs::exists(settings.exe, ec)) {
    report.fault("no sanitized game at " + settings.exe);
    return;
  }
  const int levels = settings.levels;
  const std::string frames = std::to_string(settings.sideFrames);
  const std::vector<Play> plays{
      {"tower",
       {"--scene", "GameScene", "--levels", std::to_string(levels)},
       [levels](const nlohmann::json& s, StageReport& r) {
         // A missing key reads as 0, so with 100 levels asked for it ends in the fault "0 of 100
         // levels".
         const int done = s.value("levels_completed", 0);
         r.count("tower levels completed", done);
         r.count("tower runs lost", s.value("runs_lost", 0));
         if (done != levels) r.fault("tower: " + std::to_string(done) + " of " + std::to_string(levels) + " levels");
       }},
      {"throw",
       {"--scene", "Game", "--frames", frames},
       [](const nlohmann::json& s, StageReport& r) {
         const int baskets = s["throw"].is_object() ? s["throw"].value("baskets", 0) : 0;
         r.count("ball-throw baskets", baskets);
         if (baskets == 0) r.fault("throw: the bot scored no basket");
       }},
      {"flight",
       {"--scene", "Flappy", "--frames", frames},
       [](const nlohmann::json& s, StageReport& r) {
         const int score = s["flappy"].is_object() ? s["flappy"].value("score", 0) : 0;
         r.count("flight score", score);
         if (score == 0) r.fault("flight: the bot passed no gap");
       }},
  };
  std::vector<std::thread> runs;
  // Each thread holds its own copy of the play but only references to settings and report, so the
  // joins below must come before this function returns.
  for (const Play& p : plays) runs.emplace_back([&, p] { play(p, settings, report); });
  for (std::thread& run : runs) run.join();
}

}  // namespace soak
