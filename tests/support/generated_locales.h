#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// Locales compiled by localedef into a temporary folder once per test process, so that tests of
// the device's number formats run on a machine that has none installed. Point LOCPATH at
// folder() and name a locale as "de_DE.UTF-8".
class GeneratedLocales {
 public:
  // The folder holding en_US.UTF-8 and de_DE.UTF-8; aborts the test process when localedef fails.
  static const std::filesystem::path& folder();
};

// Sets an environment variable for its lifetime, and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  bool had_ = false;
  std::string previous_;
};

}  // namespace testing_support
