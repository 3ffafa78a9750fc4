/*
 * Appends scenes to a vector whose positions are the build indexes; lookup scans forward, so the
 * earliest of duplicate names wins.
 */
#include "platform/core/scene_list.h"

namespace engine {

int SceneList::add(std::string name, Build build) {
  scenes_.push_back({std::move(name), std::move(build)});
  return size() - 1;
}

std::optional<int> SceneList::indexOf(std::string_view name) const {
  for (int i = 0; i < size(); ++i) {
    if (scenes_[static_cast<std::size_t>(i)].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace engine
