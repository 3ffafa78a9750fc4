#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

// The application's scenes by name, in build-index order. A scene is a function that makes
// its objects and fills their fields.
class SceneList {
 public:
  using Build = std::function<void(Runtime&)>;

  // Registers a scene and returns its build index.
  int add(std::string name, Build build);
  std::optional<int> indexOf(std::string_view name) const;
  int size() const { return static_cast<int>(scenes_.size()); }
  const std::string& name(int index) const { return scenes_.at(static_cast<std::size_t>(index)).name; }
  const Build& build(int index) const { return scenes_.at(static_cast<std::size_t>(index)).build; }

 private:
  struct Entry {
    std::string name;
    Build build;
  };
  std::vector<Entry> scenes_;
};

}  // namespace engine
