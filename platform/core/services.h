#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

// The platform services a runtime was started with (store, audio, application, backends), by
// type. A service is either lent (the caller keeps it alive) or owned by the registry.
class Services {
 public:
  template <class T>
  void provide(T* service) {
    entries_[typeid(T)] = {service, nullptr};
  }
  template <class T>
  T& own(std::unique_ptr<T> service) {
    T* raw = service.get();
    entries_[typeid(T)] = {raw, std::shared_ptr<void>(std::move(service))};
    return *raw;
  }
  template <class T>
  T* find() const {
    auto it = entries_.find(typeid(T));
    return it == entries_.end() ? nullptr : static_cast<T*>(it->second.service);
  }

 private:
  struct Entry {
    void* service = nullptr;
    std::shared_ptr<void> owned;
  };
  std::unordered_map<std::type_index, Entry> entries_;
};

}  // namespace engine
