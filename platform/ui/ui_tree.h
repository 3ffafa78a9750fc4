#pragma once

#include <vector>

#include "platform/ui/rect.h"
#include "platform/ui/widgets.h"

namespace engine {

class Object;
class Runtime;

// One visible UI object, with its widgets found once per walk.
struct UiNode {
  Object* object = nullptr;
  UiRect::Box box;
  Image* image = nullptr;
  Label* label = nullptr;
  Button* ownButton = nullptr;
  Slider* slider = nullptr;
  TextInput* input = nullptr;
  // The button a press here goes to: this object's or the nearest one above it.
  Button* button = nullptr;
  // Inside a button that cannot be pressed: drawn greyed out.
  bool greyed = false;
};

// The UI objects of active trees in drawing order, back to front. A UI tree starts at an object
// with a UiRect whose parents have none; children follow their parent, siblings in creation
// order, a higher UiRect layer later. Inactive objects and everything under them are left out.
void collectUiNodes(Runtime& runtime, std::vector<UiNode>& out);

}  // namespace engine
