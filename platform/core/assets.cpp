/*
 * Looks up asset files under an optional overlay folder and two fixed roots, returning the first
 * path that exists. The fixed roots are worked out once, at the first lookup that passes the path
 * check, while the overlay is read each time, so changing it affects the next lookup.
 */
#include "platform/core/assets.h"

#include <array>
#include <system_error>
#include <utility>

namespace engine {
namespace {

std::filesystem::path executableAssets() {
#if defined(__EMSCRIPTEN__)
  // A page's files are packed into its own file system there.
  return "/assets";
#endif
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // An unreadable link gives an empty path, which findAsset() skips as a root.
  if (error || exe.empty()) return {};
  return exe.parent_path() / "assets";
}

bool staysInside(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

std::filesystem::path& overlay() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

void setAssetOverlay(std::filesystem::path folder) { overlay() = std::move(folder); }

std::optional<std::filesystem::path> findAsset(std::string_view relativePath) {
  // Normalizing comes first, so "a/../b" is accepted as "b", while "a/../../b" becomes "../b" and
  // is refused.
  const std::filesystem::path relative = std::filesystem::path(relativePath).lexically_normal();
  if (!staysInside(relative)) return std::nullopt;

  static const std::array<std::filesystem::path, 2> roots = {executableAssets(),
                                                             std::filesystem::path(RINGFALL_SOURCE_DIR "/assets")};
  if (!overlay().empty()) {
    std::error_code error;
    std::filesystem::path candidate = overlay() / relative;
    // With an error code, a failed check throws nothing and the search moves on to the roots.
    if (std::filesystem::exists(candidate, error)) return candidate;
  }
  for (const auto& root : roots) {
    if (root.empty()) continue;
    std::error_code error;
    std::filesystem::path candidate = root / relative;
    if (std::filesystem::exists(candidate, error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace engine
