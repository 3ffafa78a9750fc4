#pragma once

#include <array>

namespace engine {
class Runtime;
class Object;
class Label;
}  // namespace engine

// The help card of either menu: a title, three pages with a title, a text and a page number, the
// page arrows and the close button. The first page is shown. Handlers are bound by the caller
// through the returned objects; the labels are there for the caller's texts.
struct HelpPages {
  engine::Object* panel = nullptr;
  std::array<engine::Object*, 3> pages{};
  engine::Object* previousButton = nullptr;
  engine::Object* nextButton = nullptr;
  engine::Object* closeButton = nullptr;
  engine::Label* title = nullptr;
  engine::Label* subtitle = nullptr;
  std::array<engine::Label*, 3> pageTitles{};
  std::array<engine::Label*, 3> pageTexts{};
  std::array<engine::Label*, 3> pageNumbers{};
  engine::Label* closeCaption = nullptr;
};

HelpPages buildHelpPages(engine::Runtime& runtime);
