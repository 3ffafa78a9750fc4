// The soak of the game's saved stores and of its bots: kills during writes, damaged files, and
// long plays under the sanitizers, against the built executables (`make soak` in the README).
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tools/soak/damage_stage.h"
#include "tools/soak/kill_stage.h"
#include "tools/soak/sanitizer_stage.h"

namespace {

namespace fs = std::filesystem;

// The defaults are repeated in the usage text, so a change here needs the same change there.
struct Settings {
  std::string exe;
  std::optional<std::string> asanExe;
  int kills = 1000;
  int truncations = 0;
  int flips = 300;
  int levels = 100;
  std::int64_t sideFrames = 7200;
  int jobs = 8;
  std::uint64_t seed = 1;
  std::optional<fs::path> work;
};

constexpr const char* kUsage =
    "usage: ringfall_soak --exe GAME [options]\n"
    "  --exe GAME          the game executable whose stores are soaked\n"
    "  --asan-exe GAME     the game built with the sanitizers; without it the sanitizer stage is left out\n"
    "  --kills N           kills during store writes (default 1000)\n"
    "  --truncations N     truncations of each store: N lengths spread over the file, 0 for every\n"
    "                      length (default 0)\n"
    "  --flips N           random single-bit flips of each store (default 300)\n"
    "  --levels N          tower levels the bot plays under the sanitizers (default 100)\n"
    "  --side-frames N     frames each side-mode bot plays under the sanitizers (default 7200)\n"
    "  --jobs N            game runs at once for the damaged files (default 8)\n"
    "  --seed N            seed of the kill moments and the flipped bits (default 1)\n"
    "  --work DIR          where the data folders go (default: a new folder in the temp folder,\n"
    "                      removed when nothing failed)\n"
    "Prints its figures; exits 1 on any fault, 2 on a bad command line.\n";

// The whole text must be a number: "12x" stops before the end and fails, as do an empty text, a
// value too large for the type and "-1". `value` may already be overwritten when this returns
// false, so the caller must give up then.
template <class Int>
bool parseNumber(std::string_view text, Int& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// The settings, or nothing after saying what was wrong.
std::optional<Settings> parse(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    // Options come in pairs of name and value, except --help, which is handled before a value is
    // asked for. When an option is repeated, the last one wins.
    const std::string_view name = argv[i];
    if (name == "--help") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (i + 1 >= argc) {
      std::cerr << "ringfall_soak: " << name << " needs a value\n" << kUsage;
      return std::nullopt;
    }
    // Moves past the value as well, so the loop's own step lands on the next option name.
    const std::string_view value = argv[++i];
    bool ok = true;
    if (name == "--exe") {
      s.exe = value;
    } else if (name == "--asan-exe") {
      s.asanExe = std::string(value);
    } else if (name == "--work") {
      s.work = fs::path(value);
    } else if (name == "--kills") {
      ok = parseNumber(value, s.kills);
    } else if (name == "--truncations") {
      ok = parseNumber(value, s.truncations);
    } else if (name == "--flips") {
      ok = parseNumber(value, s.flips);
    } else if (name == "--levels") {
      ok = parseNumber(value, s.levels);
    } else if (name == "--side-frames") {
      ok = parseNumber(value, s.sideFrames);
    } else if (name == "--jobs") {
      // Zero is fine for the other counts but not here, since no game run could take place with no
      // jobs.
      ok = parseNumber(value, s.jobs) && s.jobs > 0;
    } else if (name == "--seed") {
      ok = parseNumber(value, s.seed);
    } else {
      std::cerr << "ringfall_soak: unknown option " << name << "\n" << kUsage;
      return std::nullopt;
    }
    if (!ok) {
      std::cerr << "ringfall_soak: " << name << " wants a whole number, not " << value << "\n";
      return std::nullopt;
    }
  }
  // Checked after the loop because the options may come in any order.
  if (s.exe.empty()) {
    std::cerr << "ringfall_soak: --exe is needed\n" << kUsage;
    return std::nullopt;
  }
  return s;
}

fs::path freshWorkFolder() {
  std::string name = (fs::temp_directory_path() / "ringfall-soak-XXXXXX").string();
  // mkdtemp replaces the six X in place and creates the folder, so it needs the string's own
  // writable buffer.
  if (!::mkdtemp(name.data())) return fs::temp_directory_path() / "ringfall-soak";
  return name;
}

// Runs one stage, timed, and prints its figures.
std::size_t runStage(soak::StageReport& report, const std::function<void()>& stage) {
  const auto start = std::chrono::steady_clock::now();
  // The stage fills the same report that is passed in here, so its figures are complete once this
  // returns.
  stage();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  // Whole seconds, rounded down: a stage of 2.9 s shows 2.
  report.count("seconds", seconds.count());
  report.print(std::cout);
  // Shows each stage's figures as soon as it ends, even when the output goes to a file or a pipe,
  // because the next stage may run for a long time.
  std::cout.flush();
  return report.faults();
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Settings> settings = parse(argc, argv);
  if (!settings) return 2;
  // A folder named by the user is used as it is and is never removed at the end.
  const fs::path work = settings->work ? *settings->work : freshWorkFolder();
  fs::create_directories(work);
  std::cout << "soak: game " << settings->exe << ", seed " << settings->seed << ", data folders in " << work.string()
            << std::endl;

  // The stages run one after another and their faults add up; a fault in one does not keep the
  // next from running.
  std::size_t faults = 0;
  soak::StageReport kills("kills during store writes");
  faults += runStage(kills, [&] {
    // Fields not set here, such as the kills per folder and the kill window, keep the defaults of
    // KillSettings.
    soak::KillSettings k;
    k.exe = settings->exe;
    k.kills = settings->kills;
    k.seed = settings->seed;
    // Each stage gets its own subfolder, so the data of one does not mix with that of another.
    k.work = work / "kills";
    soak::runKillStage(k, kills);
  });
  soak::StageReport damage("damaged stores");
  faults += runStage(damage, [&] {
    // The same seed goes to every stage, so one number on the command line sets all their random
    // choices.
    soak::DamageSettings d;
    d.exe = settings->exe;
    d.truncations = settings->truncations;
    d.flips = settings->flips;
    d.jobs = settings->jobs;
    d.seed = settings->seed;
    d.work = work / "damage";
    soak::runDamageStage(d, damage);
  });
  // This stage runs a different executable, the one built with the sanitizers, so it depends on
  // that option alone.
  if (settings->asanExe) {
    soak::StageReport sanitized("bots under the address, undefined-behaviour and leak sanitizers");
    faults += runStage(sanitized, [&] {
      soak::SanitizerSettings s;
      s.exe = *settings->asanExe;
      s.levels = settings->levels;
      s.sideFrames = settings->sideFrames;
      s.seed = settings->seed;
      s.work = work / "sanitized";
      soak::runSanitizerStage(s, sanitized);
    });
  } else {
    std::cout << "soak: the sanitizer stage is left out (no --asan-exe)\n";
  }

  // After a fault the folders stay, because they hold the stores the fault texts speak of.
  if (faults == 0 && !settings->work) fs::remove_all(work);
  std::cout << "soak: " << (faults == 0 ? "no fault" : std::to_string(faults) + " fault(s)")
            << (faults == 0 ? "" : "; the data folders are kept in " + work.string()) << "\n";
  // Scripts can tell a fault, 1, from a bad command line, which returned 2 before any stage ran.
  return faults == 0 ? 0 : 1;
}
