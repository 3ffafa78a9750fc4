/*
 * Compiles two UTF-8 locales with localedef on first use, and overrides environment variables for
 * the length of a scope.
 */
#include "tests/support/generated_locales.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "tests/support/temp_dir.h"

namespace testing_support {

const std::filesystem::path& GeneratedLocales::folder() {
  // The static's initializer runs on the first call alone; later calls reuse the finished folder.
  static const std::unique_ptr<TempDir> dir = [] {
    auto made = std::make_unique<TempDir>();
    for (const char* name : {"en_US", "de_DE"}) {
      const std::string command = std::string("localedef -i ") + name + " -f UTF-8 '" + made->path().string() + "/" +
                                  name + ".UTF-8' >/dev/null 2>&1";
      if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "localedef could not make %s.UTF-8 (Debian's locales package)\n", name);
        std::abort();
      }
    }
    return made;
  }();
  return dir->path();
}

ScopedEnv::ScopedEnv(std::string name, const std::string& value) : name_(std::move(name)) {
  if (const char* was = std::getenv(name_.c_str())) {
    had_ = true;
    // Copied before setenv, which may invalidate the pointer getenv returned. had_ keeps an empty
    // variable apart from an unset one, so the destructor knows which to restore.
    previous_ = was;
  }
  setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (had_)
    setenv(name_.c_str(), previous_.c_str(), 1);
  else
    unsetenv(name_.c_str());
}

}  // namespace testing_support
