#pragma once

#include <functional>
#include <string>

namespace engine {

class Object;

// An object tree to copy: the build function fills a fresh root object with components,
// field values and children. Copies are made with Runtime::instantiate.
class Template {
 public:
  using Build = std::function<void(Object& root)>;

  Template() = default;
  Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }
  const std::string& name() const { return name_; }
  void build(Object& root) const { build_(root); }

 private:
  std::string name_;
  Build build_;
};

}  // namespace engine
