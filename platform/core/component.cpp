/*
 * Keeps a component's named operations in a list searched in order, and passes delayed calls to
 * the runtime of the owning object.
 */
#include "platform/core/component.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine {

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

// Binding a name again replaces its function in place, so a name never has two operations.
void Component::bindOperation(std::string name, std::function<void()> operation) {
  for (auto& [existing, fn] : operations_) {
    if (existing == name) {
      fn = std::move(operation);
      return;
    }
  }
  operations_.emplace_back(std::move(name), std::move(operation));
}

void Component::invoke(std::string_view operation, float delaySeconds) {
  // Needs the owning object, which is not yet set while the constructor runs.
  object().runtime().invoke(*this, operation, delaySeconds);
}

bool Component::callOperation(std::string_view operation) {
  for (auto& [name, fn] : operations_) {
    if (name == operation) {
      fn();
      return true;
    }
  }
  log::warning("no operation named '" + std::string(operation) + "' on object '" + object().name() + "'");
  return false;
}

}  // namespace engine
