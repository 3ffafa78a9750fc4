#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/block_pool.h"

namespace engine {

class Object;
class Runtime;

// The hooks a component may override. The runtime calls a hook only on components whose class
// overrides it (found at compile time by addComponent), so idle hooks cost nothing. Hooks that
// a class overrides must be public.
enum Hook : std::uint32_t {
  kHookAwake = 1u << 0,        // created: after the scene build or template copy that made it
  kHookStart = 1u << 1,        // first frame, before the first update
  kHookUpdate = 1u << 2,       // every frame
  kHookLateUpdate = 1u << 3,   // every frame, after all updates and due delayed calls
  kHookFixedUpdate = 1u << 4,  // every physics step
  kHookCollision = 1u << 5,    // contact with another object began
  kHookTrigger = 1u << 6,      // another object entered this trigger
  kHookPause = 1u << 7,        // application paused or resumed
};

// Components live in the block pool: games make and drop them all the time.
class Component {
 public:
  static void* operator new(std::size_t size) { return block_pool::allocate(size); }
  static void operator delete(void* block) noexcept { block_pool::release(block); }

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onCollisionEnter(Object& /*other*/) {}
  virtual void onTriggerEnter(Object& /*other*/) {}
  virtual void onApplicationPause(bool /*paused*/) {}

  Object& object() const { return *object_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled and on an object that is active with all its parents.
  bool isActiveAndEnabled() const;
  std::uint32_t hooks() const { return hooks_; }

  // Operations callable by name after a delay; a component registers its own in its constructor.
  void bindOperation(std::string name, std::function<void()> operation);
  // Runs the named operation after `delaySeconds` of scaled time; unknown names are logged.
  void invoke(std::string_view operation, float delaySeconds);
  bool callOperation(std::string_view operation);

 private:
  friend class Object;
  friend class Runtime;
  Object* object_ = nullptr;
  std::uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool dying_ = false;
  std::vector<std::pair<std::string, std::function<void()>>,
              block_pool::Allocator<std::pair<std::string, std::function<void()>>>>
      operations_;
};

template <class T>
constexpr std::uint32_t hookMaskOf() {
  static_assert(std::is_base_of_v<Component, T>);
  std::uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::awake), void (Component::*)()>) mask |= kHookAwake;
  if constexpr (!std::is_same_v<decltype(&T::start), void (Component::*)()>) mask |= kHookStart;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) mask |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), void (Component::*)(Object&)>) mask |= kHookCollision;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Object&)>) mask |= kHookTrigger;
  if constexpr (!std::is_same_v<decltype(&T::onApplicationPause), void (Component::*)(bool)>) mask |= kHookPause;
  return mask;
}

}  // namespace engine
