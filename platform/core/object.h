#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/block_pool.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {

class Runtime;

// A list whose storage comes from the block pool, for lists that come and go with their objects.
template <class T>
using PoolVector = std::vector<T, block_pool::Allocator<T>>;

// A scene object: name, tag, active flag, a transform relative to its parent, and the
// components it owns. Objects are made and removed only through the Runtime. Objects, their
// lists and their components live in the block pool, as games make and drop them all the time.
class Object {
 public:
  static void* operator new(std::size_t size) { return block_pool::allocate(size); }
  static void operator delete(void* block) noexcept { block_pool::release(block); }

  Object(Runtime& runtime, ObjectHandle handle, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  Runtime& runtime() const { return *runtime_; }
  ObjectHandle handle() const { return handle_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active) { active_ = active; }
  // Queued for removal at the end of this frame; lookups no longer find it.
  bool removalPending() const { return removalPending_; }

  // Transform. Local values are relative to the parent; the others are in world space.
  glm::vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    touch();
  }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    touch();
  }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(glm::vec3 s) {
    localScale_ = s;
    touch();
  }

  glm::vec3 position() const;
  void setPosition(glm::vec3 world);
  glm::quat rotation() const;
  void setRotation(glm::quat world);
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  // Turns the object about its own axes by Euler angles in degrees (x, then y, then z).
  void rotateSelf(glm::vec3 eulerDegrees);
  glm::mat4 localMatrix() const;
  glm::mat4 worldMatrix() const;
  // Bumped by every change of this object's own transform (not by a parent's change).
  std::uint64_t transformVersion() const { return transformVersion_; }
  // Bumped whenever a child joins or leaves the object or changes its own transform.
  std::uint64_t childrenVersion() const { return childrenVersion_; }

  Object* parent() const { return parent_; }
  // Re-parents; with keepWorld the world position and orientation stay as they were.
  void setParent(Object* parent, bool keepWorld = true);
  const PoolVector<Object*>& children() const { return children_; }
  Object* findChild(std::string_view name) const;

  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  const PoolVector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Runtime;
  void touch() {
    ++transformVersion_;
    if (parent_) ++parent_->childrenVersion_;
  }
  void attachComponent(std::unique_ptr<Component> component, std::uint32_t hooks);

  Runtime* runtime_;
  ObjectHandle handle_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool removalPending_ = false;
  bool kept_ = false;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::uint64_t transformVersion_ = 0;
  std::uint64_t childrenVersion_ = 0;
  Object* parent_ = nullptr;
  PoolVector<Object*> children_;
  PoolVector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& Object::addComponent(Args&&... args) {
  static_assert(alignof(T) <= 16, "components live in the block pool, whose blocks are aligned to 16 bytes");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  attachComponent(std::move(component), hookMaskOf<T>());
  return ref;
}

template <class T>
T* Object::getComponent() const {
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

}  // namespace engine
