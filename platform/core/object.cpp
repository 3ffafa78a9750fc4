/*
 * Works out world transforms on demand by walking up the parent chain, so a parent's move shows in
 * its descendants at the next read. World setters convert into the parent's space and end in the
 * local setters, which bump the version counters. Re-parenting moves an object between its
 * parent's child list and the runtime's root list.
 */
#include "platform/core/object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/runtime.h"

namespace engine {

Object::Object(Runtime& runtime, ObjectHandle handle, std::string name)
    : runtime_(&runtime), handle_(handle), name_(std::move(name)) {}

// The last component attached is destroyed first.
Object::~Object() {
  // Components go first, while the object they belong to is still whole.
  while (!components_.empty()) components_.pop_back();
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

glm::mat4 Object::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Object::worldMatrix() const { return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix(); }

glm::vec3 Object::position() const {
  if (!parent_) return localPosition_;
  return glm::vec3(parent_->worldMatrix() * glm::vec4(localPosition_, 1.0f));
}

void Object::setPosition(glm::vec3 world) {
  if (!parent_) {
    setLocalPosition(world);
    return;
  }
  // With a parent at x = 10 and scale 2, world x = 14 becomes local x = 2. A zero scale in an
  // ancestor leaves no usable inverse.
  setLocalPosition(glm::vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(world, 1.0f)));
}

glm::quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Object::setRotation(glm::quat world) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Object::rotateSelf(glm::vec3 eulerDegrees) {
  glm::quat turn = glm::quat(glm::radians(eulerDegrees));
  // Multiplying on the right turns about the object's own axes; on the left it would use the
  // parent's.
  setLocalRotation(localRotation_ * turn);
}

void Object::setParent(Object* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  for (const Object* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // Read before relinking, since both depend on the current parent.
  glm::vec3 worldPosition = position();
  glm::quat worldRotation = rotation();
  if (parent_) {
    std::erase(parent_->children_, this);
    ++parent_->childrenVersion_;
  } else {
    runtime_->dropRoot(*this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    runtime_->roots_.push_back(this);
  }
  // Scale is not compensated: under a parent of scale 2 the object doubles in size.
  if (keepWorld) {
    setPosition(worldPosition);
    setRotation(worldRotation);
  }
  touch();
}

// Searches direct children only; the first match wins.
Object* Object::findChild(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

void Object::attachComponent(std::unique_ptr<Component> component, std::uint32_t hooks) {
  Component& c = *component;
  c.object_ = this;
  c.hooks_ = hooks;
  // Stored before registering, as registration may run the awake hook at once.
  components_.push_back(std::move(component));
  runtime_->registerComponent(c);
}

}  // namespace engine
