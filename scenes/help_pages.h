#pragma once

#include <array>

namespace engine {
class Runtime;
class Object;
}  // namespace engine

// The help card of either menu: three pages with a page number, the page arrows and the close
// button. The first page is shown. Handlers are bound by the caller through the returned objects.
struct HelpPages {
  engine::Object* panel = nullptr;
  std::array<engine::Object*, 3> pages{};
  engine::Object* previousButton = nullptr;
  engine::Object* nextButton = nullptr;
  engine::Object* closeButton = nullptr;
};

HelpPages buildHelpPages(engine::Runtime& runtime);
