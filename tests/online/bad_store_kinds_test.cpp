// Something other than a store file under a store's name (a FIFO, a link to an endless device,
// a file far too large, a folder): each of the three stores of the data folder must start at
// once without reading it, move the name aside as it is (never a copy of what it gives) and
// go on with a sound store.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/online/achievement_store.h"
#include "platform/online/local_profile.h"
#include "platform/prefs/preference_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHugeStore = 8u << 20;
// Far more than a store's read needs, far less than what reading an endless device piles up.
constexpr long kMostGrowthKb = 64 * 1024;

long peakMemoryKb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

struct Store {
  const char* name;
  const char* fileName;
  // What a sound file of the store holds.
  const char* soundText;
  // Opens the store as the game does at start; whether it then held none of soundText.
  std::function<bool(const fs::path& dir)> opensEmpty;
  // Changes the store, saves it and reads it back from a fresh start.
  std::function<bool(const fs::path& dir)> savesAndReloads;
};

struct BadKind {
  const char* name;
  std::function<void(const fs::path& file, const std::string& soundText)> make;
  // Whether `aside` is still what was made, untouched.
  std::function<bool(const fs::path& aside)> isWhatWasMade;
};

const Store kStores[] = {
    {"Preferences", engine::PreferenceStore::kFileName, "{\"score\": 1}",
     [](const fs::path& dir) { return engine::PreferenceStore(dir).values().empty(); },
     [](const fs::path& dir) {
       engine::PreferenceStore store(dir);
       store.setInt("score", 3);
       return store.save() && engine::PreferenceStore(dir).getInt("score", 0) == 3;
     }},
    {"Achievements", engine::AchievementStore::kFileName,
     "{\"achievements\": {\"CgkIk5pZ9rEAIQAQ\": {\"progress\": 100, \"unlocked\": true}}}",
     [](const fs::path& dir) { return engine::AchievementStore(dir).entries().empty(); },
     [](const fs::path& dir) {
       engine::AchievementStore store(dir);
       return store.record("CgkIk5pZ9rEAIQAQ", 100.0) &&
              engine::AchievementStore(dir).entries().at("CgkIk5pZ9rEAIQAQ").unlocked;
     }},
    {"Profile", engine::LocalProfile::kFileName, "{\"player_id\": \"g12345678901234567890\"}",
     [](const fs::path& dir) { return engine::loadProfile(dir, "Mina").playerId != "g12345678901234567890"; },
     [](const fs::path& dir) {
       const std::string id = engine::loadProfile(dir, "Mina").playerId;
       return engine::loadProfile(dir, "Mina").playerId == id;
     }},
};

const BadKind kBadKinds[] = {
    {"Fifo", [](const fs::path& file, const std::string&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
     [](const fs::path& aside) { return fs::is_fifo(fs::symlink_status(aside)); }},
    {"LinkToAnEndlessDevice", [](const fs::path& file, const std::string&) { fs::create_symlink("/dev/zero", file); },
     [](const fs::path& aside) { return fs::is_symlink(aside) && fs::read_symlink(aside) == "/dev/zero"; }},
    {"FarTooLarge",
     [](const fs::path& file, const std::string& soundText) {
       // A sound store but for its size: only the size may refuse it.
       std::ofstream(file, std::ios::binary) << soundText << std::string(kHugeStore, ' ');
     },
     [](const fs::path& aside) { return fs::is_regular_file(aside) && fs::file_size(aside) > kHugeStore; }},
    {"Folder",
     [](const fs::path& file, const std::string&) {
       fs::create_directories(file);
       std::ofstream(file / "inside") << "kept";
     },
     [](const fs::path& aside) {
       std::ifstream in(aside / "inside");
       std::string text;
       in >> text;
       return fs::is_directory(aside) && text == "kept";
     }},
};

void PrintTo(const Store& store, std::ostream* out) { *out << store.name; }
void PrintTo(const BadKind& bad, std::ostream* out) { *out << bad.name; }

std::vector<fs::path> asideOf(const fs::path& dir, const std::string& fileName) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with(fileName + ".corrupt-")) found.push_back(entry.path());
  return found;
}

// The other half of each case below: the same text in a plain file of its size loads.
TEST(BadStoreKinds, TheirSoundTextInAPlainFileLoads) {
  for (const Store& store : kStores) {
    SCOPED_TRACE(store.name);
    testing_support::TempDir dir;
    std::ofstream(dir.path() / store.fileName, std::ios::binary) << store.soundText;
    testing_support::LogCapture log;
    EXPECT_FALSE(store.opensEmpty(dir.path()));
    EXPECT_TRUE(log.lines().empty());
  }
}

class BadStoreKinds : public ::testing::TestWithParam<std::tuple<Store, BadKind>> {};

TEST_P(BadStoreKinds, AreMovedAsideByNameUnreadAndTheStoreGoesOn) {
  const auto& [store, bad] = GetParam();
  testing_support::TempDir dir;
  const fs::path file = dir.path() / store.fileName;
  bad.make(file, store.soundText);

  {
    testing_support::LogCapture log;
    const long peakBefore = peakMemoryKb();
    EXPECT_TRUE(store.opensEmpty(dir.path()));
    EXPECT_LT(peakMemoryKb() - peakBefore, kMostGrowthKb) << "the store read what it should have refused";
    const auto aside = asideOf(dir.path(), store.fileName);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(bad.isWhatWasMade(aside.front()));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(aside.front().string())) << log.lines().front();
  }
  testing_support::LogCapture log;
  EXPECT_TRUE(store.savesAndReloads(dir.path()));
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

INSTANTIATE_TEST_SUITE_P(Stores, BadStoreKinds,
                         ::testing::Combine(::testing::ValuesIn(kStores), ::testing::ValuesIn(kBadKinds)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
