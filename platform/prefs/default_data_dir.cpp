#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/prefs/preference_store.h"

namespace engine {
namespace {

// An environment variable that holds an absolute path; others are ignored, as the XDG rules say.
std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || std::string_view(value).empty()) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

std::filesystem::path defaultDataDir() {
  if (const auto dataHome = absoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / "ringfall";
  if (const auto home = absoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "ringfall";
  // No user folder at all (a bare service or container): keep the data beside the game's run.
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".ringfall-data") : here / ".ringfall-data";
}

}  // namespace engine
