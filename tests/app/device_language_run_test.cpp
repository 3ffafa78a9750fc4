/*
 * Starts the real game as a separate process, headless for a few frames, and checks the JSON it
 * prints. The first test varies the locale variables and the language option and compares the
 * reported language; the second checks that no framework calls are reported.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Sets the locale variables for the games this test starts and puts back what was there.
class LocaleEnvironment {
 public:
  // Unsets all four variables before setting the given ones, so the locale of the machine running
  // the test cannot leak into a case.
  explicit LocaleEnvironment(const std::vector<std::pair<const char*, const char*>>& values) {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to an empty text, so each can be
      // put back as it was.
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name, value, 1);
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  }
  // A copy would restore the environment a second time.
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(DeviceLanguageRun, TheGameIsToldTheLanguageOfItsEnvironmentOrOfTheOption) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> environment;
    const char* options;
    const char* expected;
  };
  // LC_ALL wins over LANG, and so does LC_MESSAGES. LC_ALL=C gives Unknown even beside a German
  // LANG, so there is no falling back to the weaker variable. The option beats the environment, in
  // any letter case, and can itself ask for Unknown.
  const Case cases[] = {
      {{{"LANG", "ko_KR.UTF-8"}}, "", "Korean"},
      {{{"LANG", "ko_KR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "", "Japanese"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "", "French"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, "", "Unknown"},
      {{{"LANG", "zh_TW.UTF-8"}}, "", "ChineseTraditional"},
      {{{"LANG", "nb_NO.UTF-8"}}, "", "Norwegian"},
      {{{"LANG", "C.UTF-8"}}, "", "Unknown"},
      {{}, "", "Unknown"},
      {{{"LANG", "ko_KR.UTF-8"}}, " --device-language chinesesimplified", "ChineseSimplified"},
      {{{"LANG", "ko_KR.UTF-8"}}, " --device-language Unknown", "Unknown"},
  };
  testing_support::TempDir dir;
  for (const Case& c : cases) {
    // Lives for one pass of the loop, so the old environment is back before the next case saves
    // it.
    LocaleEnvironment environment(c.environment);
    const auto run = testing_support::runGame("--headless --frames 1 --data-dir " + dir.path().string() + c.options);
    ASSERT_EQ(run.status, 0) << c.expected;
    EXPECT_EQ(nlohmann::json::parse(run.out)["device_language"], c.expected) << c.expected << c.options;
  }
}

TEST(DeviceLanguageRun, EveryRunReportsItsFrameworkCallsAndNoneAreMadeUnasked) {
  testing_support::TempDir dir;
  // The text goes onto the command line as it stands, so the first entry also carries an option of
  // its own.
  for (const char* platform : {"android --bridge-fail 4", "desktop"}) {
    const auto run =
        testing_support::runGame("--headless --frames 5 --data-dir " + dir.path().string() + " --platform " + platform);
    ASSERT_EQ(run.status, 0) << platform;
    const auto calls = nlohmann::json::parse(run.out)["bridge_calls"];
    // Nothing in the first frames calls the framework.
    EXPECT_EQ(calls, nlohmann::json::array()) << platform;
  }
}

}  // namespace
