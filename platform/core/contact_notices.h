#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/handle.h"

namespace engine {

class Runtime;

// The contacts that began and the trigger entries that a physics step found, held until the step
// is over and then handed to the components of both objects, each side naming the other. The
// lists keep their capacity from step to step.
class ContactNotices {
 public:
  explicit ContactNotices(std::size_t capacity);

  void add(ObjectHandle a, ObjectHandle b, bool trigger) { pending_.push_back({a, b, trigger}); }
  // Hands over the notices gathered so far, in order; those that the handlers cause wait for the
  // next delivery.
  void deliver(Runtime& runtime);

 private:
  struct Notice {
    ObjectHandle a;
    ObjectHandle b;
    bool trigger = false;
  };
  std::vector<Notice> pending_;
  // The notices being delivered: double-buffered with pending_ (swapped, capacity kept).
  std::vector<Notice> delivering_;
};

}  // namespace engine
