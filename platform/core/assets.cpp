#include "platform/core/assets.h"

#include <array>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path executableAssets() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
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

}  // namespace

std::optional<std::filesystem::path> findAsset(std::string_view relativePath) {
  const std::filesystem::path relative = std::filesystem::path(relativePath).lexically_normal();
  if (!staysInside(relative)) return std::nullopt;

  static const std::array<std::filesystem::path, 2> roots = {executableAssets(),
                                                             std::filesystem::path(RINGFALL_SOURCE_DIR "/assets")};
  for (const auto& root : roots) {
    if (root.empty()) continue;
    std::error_code error;
    std::filesystem::path candidate = root / relative;
    if (std::filesystem::exists(candidate, error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace engine
