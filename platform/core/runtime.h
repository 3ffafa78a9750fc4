#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/scene_list.h"
#include "platform/core/services.h"
#include "platform/core/system.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/input/input_state.h"

namespace engine {

// Owns the objects of the loaded scene and of the kept objects, runs the frame, and applies
// removals and scene loads at one point at the end of the frame. One runtime is current at a
// time; game code reaches it through engine::runtime().
class Runtime {
 public:
  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime* current();

  // Objects.
  Object& createObject(std::string name, Object* parent = nullptr);
  // Copies a template with its root at a world position and orientation; creation hooks of the
  // copy run before this returns (or after the scene build, when called from one).
  Object& instantiate(const Template& source, glm::vec3 position, glm::quat rotation, Object* parent = nullptr);
  // Queues the object and its children for removal at the end of the frame.
  void remove(Object& object);
  // Carries the object's whole tree over scene loads.
  void keepAcrossLoads(Object& object);
  // The object behind a handle, until the end of the frame in which it was removed.
  Object* resolve(ObjectHandle handle) const;
  std::uint32_t serial() const { return serial_; }

  // First active, enabled component of exactly type T, in creation order, kept objects included.
  template <class T>
  T* findFirst() const;
  // First active object with the tag, in creation order.
  Object* findWithTag(std::string_view tag) const;
  template <class Fn>
  void forEachObject(Fn&& fn) const;
  // The objects without a parent, in the order they became one, those queued for removal
  // included until the end of the frame: walks of the scene tree start here.
  const std::vector<Object*>& roots() const { return roots_; }
  // Every component of exactly type T not queued for removal, in creation order, inactive ones
  // included (backends such as the renderer walk their own kind this way).
  template <class T, class Fn>
  void forEachComponent(Fn&& fn) const;

  // Scenes.
  SceneList& scenes() { return scenes_; }
  // Requests a load; it replaces the loaded scene at the end of the frame. Unknown names and
  // indices are logged and ignored.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  // Loads at once; for start-up and tests, outside a frame.
  void loadSceneNow(std::string_view name);
  const std::string& activeSceneName() const { return activeSceneName_; }
  int activeSceneIndex() const { return activeSceneIndex_; }

  // The frame, in the order of docs/architecture.md ("The frame"): input written before the call
  // counts for this frame, everything else happens here.
  void runFrame(float unscaledDelta);

  // Notices from backends, delivered to the components that declared the hook.
  void notifyCollision(ObjectHandle self, ObjectHandle other);
  void notifyTrigger(ObjectHandle self, ObjectHandle other);
  void notifyApplicationPause(bool paused);

  void invoke(Component& component, std::string_view operation, float delaySeconds);

  Time& time() { return time_; }
  InputState& input() { return input_; }
  Random& random() { return random_; }
  Services& services() { return services_; }
  // Puts the system into the frame at its place, after the systems already there of the same
  // place.
  void addSystem(System* system);
  void removeSystem(System* system);
  // The systems in the order each frame calls them.
  const std::vector<System*>& systems() const { return systems_; }

  // Called by Object when a component is attached.
  void registerComponent(Component& component);

 private:
  friend class Object;
  struct Slot {
    std::unique_ptr<Object> object;
    std::uint32_t generation = 1;
  };
  struct DelayedCall {
    Ref<Component> target;
    std::string operation;
    double due;
    std::uint64_t order;
  };
  class BuildScope;

  void runPhysicsSteps();
  void runStarts();
  void runUpdates();
  void runDelayedCalls();
  void runLateUpdates();
  void endOfFrame();
  void flushRemovals();
  void applySceneLoad();
  void buildScene(int index);
  void markForRemoval(Object& object);
  void awakeQueued();
  void dispatch(Object& self, std::uint32_t hook, Object& other);
  // Called by Object when it gains a parent.
  void dropRoot(Object& object);

  static std::uint32_t nextSerial_;
  std::uint32_t serial_;
  Runtime* previous_;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Object*> creationOrder_;
  std::vector<Object*> roots_;
  std::vector<Object*> removalQueue_;
  std::unordered_map<std::type_index, std::vector<Component*>> byType_;

  std::vector<Component*> pendingStart_;
  // Those of pendingStart_ that stay waiting, gathered during a pass of the starts.
  std::vector<Component*> startWaiting_;
  // The components that a collision or trigger dispatch calls, for all dispatches under way.
  std::vector<Component*> dispatchTargets_;
  std::vector<Component*> updates_;
  std::vector<Component*> lateUpdates_;
  std::vector<Component*> fixedUpdates_;
  std::vector<Component*> pauseListeners_;
  std::vector<Component*> awakeQueue_;
  // The awake hooks being run, a list for each depth of nested template copies.
  std::vector<std::vector<Component*>> awakeBatches_;
  std::size_t awakeDepth_ = 0;
  int buildDepth_ = 0;
  // Working lists of the removals, kept with their capacity.
  std::vector<Object*> markStack_;
  std::vector<Object*> removalRoots_;
  std::vector<Object*> doomed_;
  std::vector<const std::type_info*> doomedKinds_;
  std::vector<Object*> doomedStack_;

  std::vector<DelayedCall> delayedCalls_;
  // The calls that fall due in a frame, gathered in a list whose capacity is kept from frame to frame.
  std::vector<DelayedCall> dueCalls_;
  std::uint64_t delayedOrder_ = 0;

  SceneList scenes_;
  std::optional<int> pendingLoad_;
  std::string activeSceneName_;
  int activeSceneIndex_ = -1;

  Time time_;
  double physicsAccumulator_ = 0.0;
  InputState input_;
  Random random_;
  Services services_;
  std::vector<System*> systems_;
};

template <class T>
T* Runtime::findFirst() const {
  auto it = byType_.find(typeid(T));
  if (it == byType_.end()) return nullptr;
  for (Component* c : it->second) {
    if (!c->dying_ && c->enabled() && !c->object().removalPending() && c->object().activeInHierarchy())
      return static_cast<T*>(c);
  }
  return nullptr;
}

template <class Fn>
void Runtime::forEachObject(Fn&& fn) const {
  for (Object* o : creationOrder_) {
    if (!o->removalPending()) fn(*o);
  }
}

template <class T, class Fn>
void Runtime::forEachComponent(Fn&& fn) const {
  auto it = byType_.find(typeid(T));
  if (it == byType_.end()) return;
  for (Component* c : it->second) {
    if (!c->dying_ && !c->object().removalPending()) fn(*static_cast<T*>(c));
  }
}

// Shortcuts for game code.
inline Runtime& runtime() { return *Runtime::current(); }
inline Time& time() { return Runtime::current()->time(); }
inline InputState& input() { return Runtime::current()->input(); }
inline Random& random() { return Runtime::current()->random(); }

}  // namespace engine
