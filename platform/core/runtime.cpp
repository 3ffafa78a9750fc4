#include "platform/core/runtime.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>

#include "platform/core/log.h"

namespace engine {
namespace {
Runtime* currentRuntime = nullptr;
// More steps than this in one frame means the machine fell behind; the rest is dropped rather
// than spiralling.
constexpr int kMaxPhysicsStepsPerFrame = 8;
constexpr std::size_t kRemovalRoom = 64;
}  // namespace

std::uint32_t Runtime::nextSerial_ = 1;

// Defers creation hooks until every object of a scene build or template copy has its fields.
class Runtime::BuildScope {
 public:
  explicit BuildScope(Runtime& runtime) : runtime_(runtime) { ++runtime_.buildDepth_; }
  ~BuildScope() {
    if (--runtime_.buildDepth_ == 0) runtime_.awakeQueued();
  }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  Runtime& runtime_;
};

Runtime::Runtime() : serial_(nextSerial_++), previous_(currentRuntime) {
  currentRuntime = this;
  // The removal lists are double-buffered (swapped at every pass); both reserve a few removals a frame.
  removalQueue_.reserve(kRemovalRoom);
  removalRoots_.reserve(kRemovalRoom);
}

Runtime::~Runtime() {
  for (Object* o : creationOrder_) {
    if (!o->parent()) markForRemoval(*o);
  }
  flushRemovals();
  currentRuntime = previous_;
}

Runtime* Runtime::current() { return currentRuntime; }

bool isAlive(ObjectHandle handle) { return resolve(handle) != nullptr; }

Object* resolve(ObjectHandle handle) {
  Runtime* runtime = Runtime::current();
  return runtime ? runtime->resolve(handle) : nullptr;
}

Object* Runtime::resolve(ObjectHandle handle) const {
  if (handle.runtime != serial_ || handle.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index];
  return slot.generation == handle.generation ? slot.object.get() : nullptr;
}

Object& Runtime::createObject(std::string name, Object* parent) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = std::make_unique<Object>(*this, ObjectHandle{index, slot.generation, serial_}, std::move(name));
  Object& object = *slot.object;
  creationOrder_.push_back(&object);
  roots_.push_back(&object);
  if (parent) object.setParent(parent, false);
  return object;
}

Object& Runtime::instantiate(const Template& source, glm::vec3 position, glm::quat rotation, Object* parent) {
  BuildScope scope(*this);
  Object& root = createObject(source.name());
  if (source) source.build(root);
  root.setPosition(position);
  root.setRotation(rotation);
  if (parent) root.setParent(parent, true);
  return root;
}

void Runtime::dropRoot(Object& object) {
  // The object that gains a parent is nearly always the one made last.
  const auto it = std::find(roots_.rbegin(), roots_.rend(), &object);
  if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

void Runtime::registerComponent(Component& component) {
  byType_[typeid(component)].push_back(&component);
  const std::uint32_t hooks = component.hooks();
  if (hooks & (kHookStart | kHookUpdate | kHookLateUpdate | kHookFixedUpdate)) pendingStart_.push_back(&component);
  if (hooks & kHookPause) pauseListeners_.push_back(&component);
  if (hooks & kHookAwake) {
    if (buildDepth_ > 0) {
      awakeQueue_.push_back(&component);
    } else {
      component.awake();
    }
  }
}

void Runtime::awakeQueued() {
  // An awake hook may copy a template, whose own hooks then run in a nested call: each depth
  // has a list of its own, kept with its capacity.
  const std::size_t depth = awakeDepth_++;
  if (awakeBatches_.size() <= depth) awakeBatches_.emplace_back();
  awakeBatches_[depth].clear();
  awakeBatches_[depth].swap(awakeQueue_);
  for (std::size_t i = 0; i < awakeBatches_[depth].size(); ++i) awakeBatches_[depth][i]->awake();
  --awakeDepth_;
}

void Runtime::remove(Object& object) {
  if (object.removalPending()) return;
  markForRemoval(object);
}

void Runtime::markForRemoval(Object& object) {
  removalQueue_.push_back(&object);
  std::vector<Object*>& stack = markStack_;
  stack.assign(1, &object);
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->removalPending_ = true;
    for (Object* child : o->children()) stack.push_back(child);
  }
}

void Runtime::keepAcrossLoads(Object& object) {
  Object* root = &object;
  while (root->parent()) root = root->parent();
  root->kept_ = true;
}

Object* Runtime::findWithTag(std::string_view tag) const {
  for (Object* o : creationOrder_) {
    if (!o->removalPending() && o->compareTag(tag) && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

void Runtime::loadScene(std::string_view name) {
  if (auto index = scenes_.indexOf(name)) {
    pendingLoad_ = *index;
  } else {
    log::error("no scene named '" + std::string(name) + "'");
  }
}

void Runtime::loadScene(int buildIndex) {
  if (buildIndex >= 0 && buildIndex < scenes_.size()) {
    pendingLoad_ = buildIndex;
  } else {
    log::error("no scene with build index " + std::to_string(buildIndex));
  }
}

void Runtime::loadSceneNow(std::string_view name) {
  loadScene(name);
  applySceneLoad();
}

void Runtime::invoke(Component& component, std::string_view operation, float delaySeconds) {
  delayedCalls_.push_back({Ref<Component>(component), std::string(operation),
                           time_.time() + std::max(0.0f, delaySeconds), delayedOrder_++});
}

void Runtime::addSystem(System* system) {
  const auto after = std::upper_bound(systems_.begin(), systems_.end(), system->place(),
                                      [](const FramePlace& place, const System* s) { return place < s->place(); });
  systems_.insert(after, system);
}

void Runtime::removeSystem(System* system) { std::erase(systems_, system); }

// The frame. Everything a frame does happens here, in this order; within a step the systems run
// in the order of their places (frame_place.h).
void Runtime::runFrame(float unscaledDelta) {
  time_.beginFrame(unscaledDelta);
  input_.beginFrame(time_.unscaledDeltaTime());
  for (System* s : systems_) s->beginFrame(input_);
  runPhysicsSteps();
  runStarts();
  runUpdates();
  runDelayedCalls();
  runLateUpdates();
  for (System* s : systems_) s->render();
  endOfFrame();
}

void Runtime::runPhysicsSteps() {
  physicsAccumulator_ += time_.deltaTime();
  int steps = 0;
  // A small tolerance keeps float frame times such as 1/50 s from missing a step.
  while (physicsAccumulator_ + 1e-7 >= Time::kFixedStep && steps < kMaxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= Time::kFixedStep;
    ++steps;
    time_.setInFixedStep(true);
    for (std::size_t i = 0, n = fixedUpdates_.size(); i < n; ++i) {
      if (fixedUpdates_[i]->isActiveAndEnabled()) fixedUpdates_[i]->fixedUpdate();
    }
    for (System* s : systems_) s->physicsStep(Time::kFixedStep);
    time_.setInFixedStep(false);
    for (System* s : systems_) s->deliverNotices();
  }
  if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = std::min(physicsAccumulator_, 0.0);
}

void Runtime::runStarts() {
  // The two lists are double-buffered (swapped every frame, capacity kept), so a steady frame allocates none.
  startWaiting_.clear();
  // Components made by a start hook are started in the same pass, so a tower built on the
  // first frame has its rings ready before anyone updates.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c->isActiveAndEnabled()) {
      startWaiting_.push_back(c);
      continue;
    }
    const std::uint32_t hooks = c->hooks();
    if (hooks & kHookUpdate) updates_.push_back(c);
    if (hooks & kHookLateUpdate) lateUpdates_.push_back(c);
    if (hooks & kHookFixedUpdate) fixedUpdates_.push_back(c);
    if (hooks & kHookStart) c->start();
  }
  pendingStart_.swap(startWaiting_);
}

void Runtime::runUpdates() {
  for (std::size_t i = 0, n = updates_.size(); i < n; ++i) {
    if (updates_[i]->isActiveAndEnabled()) updates_[i]->update();
  }
}

void Runtime::runDelayedCalls() {
  const double now = time_.time();
  std::vector<DelayedCall>& due = dueCalls_;
  due.clear();
  std::erase_if(delayedCalls_, [&](DelayedCall& call) {
    if (call.due > now) return false;
    due.push_back(std::move(call));
    return true;
  });
  std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (DelayedCall& call : due) {
    Component* target = call.target.get();
    if (target && target->object().activeInHierarchy()) target->callOperation(call.operation);
  }
}

void Runtime::runLateUpdates() {
  for (std::size_t i = 0, n = lateUpdates_.size(); i < n; ++i) {
    if (lateUpdates_[i]->isActiveAndEnabled()) lateUpdates_[i]->lateUpdate();
  }
}

void Runtime::endOfFrame() {
  flushRemovals();
  applySceneLoad();
  input_.endFrame();
}

void Runtime::flushRemovals() {
  // Destructors may remove further objects; keep going until nothing is queued.
  // The lists of a pass keep their capacity from frame to frame.
  std::vector<Object*>& roots = removalRoots_;
  std::vector<Object*>& doomed = doomed_;
  std::vector<const std::type_info*>& kinds = doomedKinds_;
  std::vector<Object*>& stack = doomedStack_;
  while (!removalQueue_.empty()) {
    roots.clear();
    roots.swap(removalQueue_);
    doomed.clear();
    kinds.clear();
    for (std::size_t r = 0; r < roots.size(); ++r) {
      Object* root = roots[r];
      // A root queued twice, or inside another queued tree, goes once, with that tree.
      bool covered = std::find(roots.begin(), roots.begin() + static_cast<std::ptrdiff_t>(r), root) !=
                     roots.begin() + static_cast<std::ptrdiff_t>(r);
      for (const Object* p = root->parent(); p && !covered; p = p->parent()) covered = p->removalPending();
      if (covered) continue;
      stack.assign(1, root);
      while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        doomed.push_back(o);
        for (auto& owned : o->components()) {
          owned->dying_ = true;
          const Component& component = *owned;
          const std::type_info* kind = &typeid(component);
          if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        }
        for (Object* child : o->children()) stack.push_back(child);
      }
    }
    const auto dying = [](const Component* c) { return c->dying_; };
    for (auto* list : {&pendingStart_, &updates_, &lateUpdates_, &fixedUpdates_, &pauseListeners_, &awakeQueue_})
      std::erase_if(*list, dying);
    // Only the lists of the kinds that lose components: a tall tower holds thousands of others.
    for (const std::type_info* kind : kinds) {
      if (auto it = byType_.find(*kind); it != byType_.end()) std::erase_if(it->second, dying);
    }
    std::erase_if(creationOrder_, [](const Object* o) { return o->removalPending(); });
    std::erase_if(roots_, [](const Object* o) { return o->removalPending(); });

    for (Object* root : roots) {
      if (root->parent() && !root->parent()->removalPending()) {
        std::erase(root->parent_->children_, root);
        ++root->parent_->childrenVersion_;
      }
    }
    // Children before parents, so no object outlives the tree it hangs in.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
      const std::uint32_t index = (*it)->handle().index;
      Slot& slot = slots_[index];
      std::unique_ptr<Object> dying = std::move(slot.object);
      ++slot.generation;
      dying.reset();
      freeSlots_.push_back(index);
    }
  }
}

void Runtime::applySceneLoad() {
  if (!pendingLoad_) return;
  const int index = *pendingLoad_;
  pendingLoad_.reset();
  for (Object* o : creationOrder_) {
    if (!o->parent() && !o->kept_ && !o->removalPending()) markForRemoval(*o);
  }
  flushRemovals();
  buildScene(index);
}

void Runtime::buildScene(int index) {
  activeSceneIndex_ = index;
  activeSceneName_ = scenes_.name(index);
  log::info("scene '" + activeSceneName_ + "' loaded");
  BuildScope scope(*this);
  scenes_.build(index)(*this);
}

void Runtime::dispatch(Object& self, std::uint32_t hook, Object& other) {
  // The targets go on a stack kept between calls, as a hook may set off another dispatch.
  const std::size_t first = dispatchTargets_.size();
  for (auto& c : self.components()) {
    if (c->hooks() & hook) dispatchTargets_.push_back(c.get());
  }
  const ObjectHandle otherHandle = other.handle();
  for (std::size_t i = first; i < dispatchTargets_.size(); ++i) {
    Component* c = dispatchTargets_[i];
    // A hook may have removed the other object's components; the object itself stays until the
    // end of the frame, but check it still resolves.
    Object* o = resolve(otherHandle);
    if (!o || !c->isActiveAndEnabled()) continue;
    if (hook == kHookCollision)
      c->onCollisionEnter(*o);
    else
      c->onTriggerEnter(*o);
  }
  dispatchTargets_.resize(first);
}

void Runtime::notifyCollision(ObjectHandle self, ObjectHandle other) {
  Object* a = resolve(self);
  Object* b = resolve(other);
  if (a && b) dispatch(*a, kHookCollision, *b);
}

void Runtime::notifyTrigger(ObjectHandle self, ObjectHandle other) {
  Object* a = resolve(self);
  Object* b = resolve(other);
  if (a && b) dispatch(*a, kHookTrigger, *b);
}

void Runtime::notifyApplicationPause(bool paused) {
  for (std::size_t i = 0, n = pauseListeners_.size(); i < n; ++i) {
    if (pauseListeners_[i]->isActiveAndEnabled()) pauseListeners_[i]->onApplicationPause(paused);
  }
}

}  // namespace engine
