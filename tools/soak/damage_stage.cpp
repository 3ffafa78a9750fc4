/*
 * Has the game write one whole set of stores, then damages one store at a time and starts the game
 * on the result. runDamageStage gets the reference first, derives the cases from its bytes and
 * hands them to DamageRuns, whose workers build a folder for each. A case is judged by three
 * things: what loadStores says of the same bytes in a scratch folder, what the game left in its
 * own folder, and what it logged. Without a good reference the stage stops once the fault is
 * reported.
 */
#include "tools/soak/damage_stage.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "harness/store_writes/written_state.h"
#include "tools/soak/game_child.h"
#include "tools/soak/game_run.h"
#include "tools/soak/store_folder.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

// The reference folder holds the stores of this step, written by the game itself.
constexpr std::int32_t kReferenceStep = 24;
// Passed as --frames and expected back in the run's JSON summary, so startedAndRan fails a run
// that stopped short.
constexpr int kFramesPerStart = 30;
constexpr std::chrono::seconds kRunTimeout{120};

struct Reference {
  std::map<std::string, std::string> bytes;  // by file name
  std::string playerId;
};

// One start of the game to make: which store is damaged, how, and the damaged content ready to
// write. The kind is compared by address later, so it must point at the object kStoreKinds lists.
struct Case {
  const StoreKind* kind;
  bool truncation;
  std::size_t at;  // the length kept, or the byte flipped
  int bit;
  std::string bytes;
};

std::string describe(const Case& c) {
  return std::string(c.kind->name) +
         (c.truncation ? " cut to " + std::to_string(c.at) + " bytes"
                       : " with bit " + std::to_string(c.bit) + " of byte " + std::to_string(c.at) + " flipped");
}

// Only white space after the cut: the file still says all it said.
bool onlyWhiteSpaceCut(const std::string& original, std::size_t kept) {
  return std::all_of(original.begin() + static_cast<std::ptrdiff_t>(kept), original.end(),
                     [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
}

std::optional<Reference> makeReference(const DamageSettings& settings, StageReport& report) {
  const fs::path dir = settings.work / "reference";
  fs::create_directories(dir);
  const FinishedRun run = runToEnd(settings.exe,
                                   {"--headless", "--write-stores", std::to_string(kReferenceStep), "--data-dir",
                                    dir.string(), "--pref", "SoundCheck=1", "--pref", "CurrentLevelIndex=3"},
                                   gameEnvironment(), kRunTimeout);
  if (!exitedWith(run.status, 0)) {
    report.fault("the reference run ended with " + describeStatus(run.status) + "; last line: " + lastLine(run));
    return std::nullopt;
  }
  // Exit code 0 is not enough: the stores must load without a log line, name a player and carry
  // the reference step, because the later comparisons rest on them.
  const LoadedStores loaded = loadStores(dir);
  if (!loaded.playerId || !loaded.logLines.empty() ||
      loaded.preferences.at(store_writes::kCountKey) != kReferenceStep) {
    report.fault("the reference run did not leave whole stores of step " + std::to_string(kReferenceStep));
    return std::nullopt;
  }
  Reference reference{{}, *loaded.playerId};
  for (const StoreKind* kind : kStoreKinds) reference.bytes[kind->fileName] = readBytes(dir / kind->fileName);
  return reference;
}

std::vector<Case> casesOf(const StoreKind& kind, const std::string& original, const DamageSettings& settings,
                          std::mt19937_64& rng) {
  std::vector<Case> cases;
  const std::size_t size = original.size();
  const std::size_t cuts =
      settings.truncations <= 0 ? size : std::min(size, static_cast<std::size_t>(settings.truncations));
  for (std::size_t i = 0; i < cuts; ++i) {
    // Spreads the kept lengths evenly from 0 upward: 1000 bytes and 4 cuts give 0, 250, 500 and
    // 750. As i stays below cuts, the whole length never comes up.
    const std::size_t kept = i * size / cuts;
    cases.push_back({&kind, true, kept, 0, original.substr(0, kept)});
  }
  const std::size_t bits = size * 8;
  // The set drops repeated draws, so each flip is a different bit, and the min with bits lets the
  // loop end on a store with fewer bits than the flips asked for.
  std::set<std::size_t> flipped;
  std::uniform_int_distribution<std::size_t> anyBit(0, bits - 1);
  while (flipped.size() < std::min(bits, static_cast<std::size_t>(std::max(settings.flips, 0))))
    flipped.insert(anyBit(rng));
  for (const std::size_t bit : flipped) {
    // Bit 19 of the file is bit 3 of byte 2: 19 / 8 = 2 and 19 % 8 = 3. The XOR turns over that
    // bit alone and keeps the length.
    Case c{&kind, false, bit / 8, static_cast<int>(bit % 8), original};
    c.bytes[c.at] = static_cast<char>(c.bytes[c.at] ^ (1 << c.bit));
    cases.push_back(std::move(c));
  }
  return cases;
}

// Whether the game's loaders find the damaged bytes unreadable, in a folder of their own.
bool loaderRejects(const fs::path& scratch, const Case& c) {
  fs::create_directories(scratch);
  writeBytes(scratch / c.kind->fileName, c.bytes);
  // One log line is enough for a rejection. The other stores are absent from this folder, so the
  // verdict relies on loadStores logging nothing about a missing file.
  const bool rejects = !loadStores(scratch).logLines.empty();
  fs::remove_all(scratch);
  return rejects;
}

// Runs the cases on several threads. settings_ and report_ are references and must outlive the
// object; the workers call report_ with no lock taken here, so StageReport has to stand concurrent
// calls.
class DamageRuns {
 public:
  DamageRuns(const DamageSettings& settings, StageReport& report, Reference reference)
      : settings_(settings), report_(report), reference_(std::move(reference)) {}

  void run(const std::vector<Case>& cases) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int job = 0; job < std::max(settings_.jobs, 1); ++job) {
      workers.emplace_back([&] {
        // next++ is atomic, so each index goes to exactly one worker, and a worker ends when its
        // index reaches cases.size().
        for (std::size_t i; (i = next++) < cases.size();) start(cases[i], i);
      });
    }
    for (std::thread& worker : workers) worker.join();
  }

 private:
  void start(const Case& c, std::size_t index) {
    const fs::path dir = settings_.work / ("case-" + std::to_string(index));
    fs::create_directories(dir);
    for (const StoreKind* kind : kStoreKinds)
      writeBytes(dir / kind->fileName, kind == c.kind ? c.bytes : reference_.bytes.at(kind->fileName));
    // Asked on a scratch copy, so loading cannot alter the folder the game is about to open. The
    // index in both names keeps parallel cases apart.
    const bool rejected = loaderRejects(settings_.work / ("scratch-" + std::to_string(index)), c);
    const FinishedRun run =
        runToEnd(settings_.exe, {"--headless", "--frames", std::to_string(kFramesPerStart), "--data-dir", dir.string()},
                 gameEnvironment(), kRunTimeout);
    const std::string what = describe(c) + ": ";
    const std::string figure = std::string(c.kind->name) + (c.truncation ? ": truncations" : ": bit flips");
    report_.count(figure);
    if (!startedAndRan(run)) {
      report_.fault(what + "the game did not run (" + describeStatus(run.status) + "); last line: " + lastLine(run));
      return;
    }
    report_.count("game starts on a damaged store");
    checkAside(what, figure, c, dir, run, rejected);
    checkOthersWhole(what, c, dir);
    // Reached after check faults too; only a case whose game did not run leaves its folder behind.
    fs::remove_all(dir);
  }

  static bool startedAndRan(const FinishedRun& run) {
    if (!run.started || !exitedWith(run.status, 0)) return false;
    // With exceptions turned off, output that is not JSON parses to a discarded value, which is no
    // object and so fails the test below.
    const nlohmann::json summary = nlohmann::json::parse(run.out, nullptr, false);
    return summary.is_object() && summary.value("frames", -1) == kFramesPerStart;
  }

  void checkAside(const std::string& what, const std::string& figure, const Case& c, const fs::path& dir,
                  const FinishedRun& run, bool rejected) {
    const std::vector<fs::path> aside = keptAside(dir, *c.kind);
    if (aside.size() > 1) {
      report_.fault(what + std::to_string(aside.size()) + " copies were kept aside");
      return;
    }
    if (aside.empty()) {
      if (rejected) {
        report_.fault(what + "the loader finds it damaged, yet the game kept nothing aside");
      } else if (c.truncation && !onlyWhiteSpaceCut(reference_.bytes.at(c.kind->fileName), c.at)) {
        report_.fault(what + "a cut file was read as whole");
      } else {
        // A flip can leave a readable store with another value: bit 0 turned over in the digit 4
        // (0x34) makes 5 (0x35). Such a case is counted, not faulted, while a cut that lost more
        // than white space is a fault above.
        report_.count(figure + " read as a whole store");
      }
      return;
    }
    if (!rejected) report_.fault(what + "kept aside though the loader reads it whole");
    if (readBytes(aside.front()) != c.bytes) {
      report_.fault(what + "the copy kept aside differs from the damaged file");
      return;
    }
    const std::string name = aside.front().string();
    const bool logged = std::any_of(run.errLines.begin(), run.errLines.end(), [&](const std::string& line) {
      return isProblemLine(line) && line.find(name) != std::string::npos;
    });
    if (!logged) report_.fault(what + "kept aside without a log line naming " + name);
    report_.count(figure + " kept aside byte for byte");
  }

  // The damaged store is usable again and the whole ones hold what they held.
  void checkOthersWhole(const std::string& what, const Case& c, const fs::path& dir) {
    // Loading again after the run also tests the damaged store: whatever the game left in its
    // place must now load without a log line.
    const LoadedStores loaded = loadStores(dir);
    for (const std::string& line : loaded.logLines) report_.fault(what + "after the run, loading logged: " + line);
    if (c.kind != &kPreferences) {
      const auto count = loaded.preferences.find(store_writes::kCountKey);
      if (count == loaded.preferences.end() || count->second != kReferenceStep)
        report_.fault(what + "the whole preferences lost their values");
    }
    if (c.kind != &kAchievements) {
      const auto expected = store_writes::achievementsAt(kReferenceStep);
      // Equal sizes catch an extra achievement, the loop a missing or changed one; contains must
      // come before at, which throws on an unknown id.
      bool same = loaded.achievements.size() == expected.size();
      for (const auto& [id, progress] : expected)
        same = same && loaded.achievements.contains(id) && loaded.achievements.at(id).progress == progress;
      if (!same) report_.fault(what + "the whole achievements lost their values");
    }
    if (c.kind != &kProfile && loaded.playerId != reference_.playerId)
      report_.fault(what + "the whole profile changed its player");
    for (const StoreKind* kind : kStoreKinds) {
      if (kind != c.kind && !keptAside(dir, *kind).empty())
        report_.fault(what + "the whole " + kind->name + " store was kept aside");
    }
  }

  const DamageSettings& settings_;
  StageReport& report_;
  const Reference reference_;
};

}  // namespace

void runDamageStage(const DamageSettings& settings, StageReport& report) {
  const std::optional<Reference> reference = makeReference(settings, report);
  if (!reference) return;
  // One generator serves the stores in turn, so the same seed, flips and file sizes pick the same
  // bits again.
  std::mt19937_64 rng(settings.seed);
  std::vector<Case> cases;
  for (const StoreKind* kind : kStoreKinds) {
    const std::string& original = reference->bytes.at(kind->fileName);
    report.count(std::string(kind->name) + ": bytes of the whole file", static_cast<std::int64_t>(original.size()));
    for (Case& c : casesOf(*kind, original, settings, rng)) cases.push_back(std::move(c));
  }
  // Registering the figures at 0 before the threads start fixes their order and keeps outcomes
  // that never occur in the report.
  report.count("game starts on a damaged store", 0);
  for (const StoreKind* kind : kStoreKinds) {
    for (const char* how : {": truncations", ": bit flips"}) {
      const std::string figure = std::string(kind->name) + how;
      for (const char* outcome : {"", " kept aside byte for byte", " read as a whole store"})
        report.count(figure + outcome, 0);
    }
  }
  DamageRuns(settings, report, *reference).run(cases);
}

}  // namespace soak
