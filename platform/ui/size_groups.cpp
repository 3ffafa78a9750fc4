/*
 * A round goes clear(), then add() for the members, then sizeFor(), since a later add() can still
 * lower the group's size.
 */
#include "platform/ui/size_groups.h"

#include <algorithm>

#include "platform/ui/widgets.h"

namespace engine {

void SizeGroups::clear() {
  // Groups not added to since the last clear() go first; lowering the flags before this would
  // erase them all.
  std::erase_if(sizes_, [](const auto& entry) { return !entry.second.seen; });
  for (auto& entry : sizes_) entry.second.seen = false;
}

void SizeGroups::add(const std::string& group, float fittedSize) {
  if (group.empty()) return;
  auto it = sizes_.find(group);
  if (it == sizes_.end()) it = sizes_.emplace(group, Size{}).first;
  Size& size = it->second;
  // The round's first member replaces the old size and later ones only lower it: 18, 14, 16 gives
  // 14.
  size.pixels = size.seen ? std::min(size.pixels, fittedSize) : fittedSize;
  size.seen = true;
}

float SizeGroups::sizeFor(const Label& label) const {
  if (label.sizeGroup.empty()) return label.fontSize();
  const auto it = sizes_.find(label.sizeGroup);
  if (it == sizes_.end() || !it->second.seen) return label.fontSize();
  return std::min(it->second.pixels, label.fontSize());
}

}  // namespace engine
