/*
 * Groups captioned buttons into rows and returns the captions of each row with at least two.
 * Buttons share a row when they have the same parent and, after rounding, the same vertical centre
 * and height. The map finds a row by its key, while a separate list keeps the order in which rows
 * were first met, since the map sorts by pointer and that order can change between runs.
 */
#include "harness/text_check/button_rows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/object.h"
#include "platform/ui/rect.h"

namespace {

// Looks at direct children only and takes the first that has a label.
const engine::Label* captionOf(const engine::Button& button) {
  for (const engine::Object* child : button.object().children()) {
    if (const auto* label = child->getComponent<engine::Label>()) return label;
  }
  return nullptr;
}

struct Member {
  engine::UiRect::Box box;
  const engine::Label* caption;
};

bool sameBox(const engine::UiRect::Box& a, const engine::UiRect::Box& b) {
  return glm::all(glm::lessThan(glm::abs(a.min - b.min), glm::vec2(0.5f))) &&
         glm::all(glm::lessThan(glm::abs(a.max - b.max), glm::vec2(0.5f)));
}

}  // namespace

std::vector<std::vector<const engine::Label*>> buttonRows(const engine::Runtime& runtime) {
  using RowKey = std::tuple<const engine::Object*, long, long>;
  std::map<RowKey, std::vector<Member>> rows;
  std::vector<RowKey> order;
  runtime.forEachComponent<engine::Button>([&](const engine::Button& button) {
    const auto* rect = button.object().getComponent<engine::UiRect>();
    const engine::Label* caption = captionOf(button);
    if (!rect || !caption) return;
    const engine::UiRect::Box box = rect->box();
    // The sum of the edges is twice the centre, which saves a division: a box from 10 to 50 gives
    // 60 and height 40.
    const RowKey key{button.object().parent(), std::lround(box.min.y + box.max.y), std::lround(box.max.y - box.min.y)};
    std::vector<Member>& row = rows[key];
    if (row.empty()) order.push_back(key);
    // Buttons on the same box count once, with the first one's caption; otherwise two that replace
    // each other in one place would pass for a row of two.
    const bool turnTaker = std::any_of(row.begin(), row.end(), [&](const Member& m) { return sameBox(m.box, box); });
    if (!turnTaker) row.push_back({box, caption});
  });
  std::vector<std::vector<const engine::Label*>> out;
  for (const RowKey& key : order) {
    const std::vector<Member>& row = rows[key];
    if (row.size() < 2) continue;
    std::vector<const engine::Label*>& captions = out.emplace_back();
    for (const Member& m : row) captions.push_back(m.caption);
  }
  return out;
}
