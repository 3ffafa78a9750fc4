#pragma once

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {

bool isAlive(ObjectHandle handle);
Object* resolve(ObjectHandle handle);

// A reference to an object that may be removed: it tells whether its object still exists and
// yields nothing once it is gone.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Object* object) : handle_(object ? object->handle() : ObjectHandle{}) {}  // NOLINT
  ObjectRef(Object& object) : handle_(object.handle()) {}                             // NOLINT

  Object* get() const { return resolve(handle_); }
  bool exists() const { return isAlive(handle_); }
  explicit operator bool() const { return exists(); }
  Object* operator->() const { return get(); }
  ObjectHandle handle() const { return handle_; }

 private:
  ObjectHandle handle_;
};

// The same for a component: valid while the object that owns the component exists.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component)
      : component_(component), handle_(component ? component->object().handle() : ObjectHandle{}) {}  // NOLINT
  Ref(T& component) : Ref(&component) {}                                                              // NOLINT

  T* get() const { return component_ && isAlive(handle_) ? component_ : nullptr; }
  bool exists() const { return get() != nullptr; }
  explicit operator bool() const { return exists(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* component_ = nullptr;
  ObjectHandle handle_;
};

}  // namespace engine
