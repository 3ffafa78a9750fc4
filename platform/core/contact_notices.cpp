/*
 * Tells the runtime of each gathered notice twice, once for each object in it.
 */
#include "platform/core/contact_notices.h"

#include "platform/core/runtime.h"

namespace engine {

ContactNotices::ContactNotices(std::size_t capacity) {
  pending_.reserve(capacity);
  delivering_.reserve(capacity);
}

void ContactNotices::deliver(Runtime& runtime) {
  if (pending_.empty()) return;
  delivering_.clear();
  // After the swap pending_ is the empty list, so add() calls made by handlers leave the loop's
  // iterators valid.
  delivering_.swap(pending_);
  for (const Notice& notice : delivering_) {
    if (notice.trigger) {
      runtime.notifyTrigger(notice.a, notice.b);
      runtime.notifyTrigger(notice.b, notice.a);
    } else {
      runtime.notifyCollision(notice.a, notice.b);
      runtime.notifyCollision(notice.b, notice.a);
    }
  }
}

}  // namespace engine
