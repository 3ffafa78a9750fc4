/*
 * Flattens the active UI trees into one list in drawing order. collectUiNodes gathers the topmost
 * UiRects, orders them by layer and sends a Walker down from each. The walker hands the parent's
 * box, the nearest enabled button and the greyed state down as arguments, so siblings do not
 * affect one another, and it appends an object before entering its children. Layers are compared
 * among siblings or among roots: a high layer deep in one tree does not lift it over a later tree.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/runtime.h"
#include "platform/core/sort_in_place.h"

namespace engine {
namespace {

// Matches the exact type, so a component of a class derived from T is passed over. Null when the
// object has none.
template <class T>
T* own(const Object& object) {
  for (const auto& c : object.components()) {
    const Component& component = *c;
    if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
  }
  return nullptr;
}

int layerOf(const Object& object) {
  const UiRect* rect = own<UiRect>(object);
  return rect ? rect->layer : 0;
}

class Walker {
 public:
  explicit Walker(std::vector<UiNode>& out) : out_(out) {}

  void visit(Object& object, const UiRect::Box& parentBox, Button* enclosing, bool greyed) {
    if (!object.activeSelf() || object.removalPending()) return;
    UiNode node;
    node.object = &object;
    bool any = false;
    UiRect* rect = nullptr;
    for (const auto& c : object.components()) {
      Component* p = c.get();
      const std::type_info& type = typeid(*p);
      if (type == typeid(UiRect)) {
        rect = static_cast<UiRect*>(p);
      } else if (type == typeid(Image)) {
        node.image = static_cast<Image*>(p);
      } else if (type == typeid(Label)) {
        node.label = static_cast<Label*>(p);
      } else if (type == typeid(Button)) {
        node.ownButton = static_cast<Button*>(p);
      } else if (type == typeid(Slider)) {
        node.slider = static_cast<Slider*>(p);
      } else if (type == typeid(TextInput)) {
        node.input = static_cast<TextInput*>(p);
      } else {
        continue;
      }
      any = true;
    }
    // An object without a UiRect hands its parent's box on unchanged, so a plain grouping object
    // does not disturb the layout beneath it.
    node.box = rect ? rect->boxIn(parentBox) : parentBox;
    // A disabled button is passed over and presses stay with the outer one, though ownButton still
    // names it. Greying is never undone on the way down: an interactable button inside a
    // non-interactable one stays greyed.
    if (node.ownButton && node.ownButton->enabled()) {
      enclosing = node.ownButton;
      greyed = greyed || !node.ownButton->interactable;
    }
    node.button = enclosing;
    node.greyed = greyed;
    if (any) out_.push_back(node);
    const UiRect::Box box = node.box;
    visitChildren(object, box, enclosing, greyed);
  }

 private:
  void visitChildren(Object& object, const UiRect::Box& box, Button* enclosing, bool greyed) {
    const auto& children = object.children();
    if (children.empty()) return;
    bool layered = false;
    for (Object* child : children) layered = layered || layerOf(*child) != 0;
    if (!layered) {
      for (Object* child : children) visit(*child, box, enclosing, greyed);
      return;
    }
    // Sorts a copy, leaving the object's own child list alone. Layers 0, 2, 0, -1 come out as -1,
    // 0, 0, 2, the two zeros still in creation order.
    std::vector<Object*> ordered(children.begin(), children.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](Object* a, Object* b) { return layerOf(*a) < layerOf(*b); });
    for (Object* child : ordered) visit(*child, box, enclosing, greyed);
  }

  std::vector<UiNode>& out_;
};

bool hasRectAbove(const Object& object) {
  for (const Object* p = object.parent(); p; p = p->parent()) {
    if (own<UiRect>(*p)) return true;
  }
  return false;
}

}  // namespace

void collectUiNodes(Runtime& runtime, std::vector<UiNode>& out) {
  out.clear();
  // Kept between calls: the UI is collected several times a frame.
  thread_local std::vector<UiRect*> roots;
  roots.clear();
  runtime.forEachComponent<UiRect>([&](UiRect& rect) {
    const Object& o = rect.object();
    // visit tests only activeSelf, so an inactive plain parent above a root has to be caught here.
    if (!hasRectAbove(o) && o.activeInHierarchy()) roots.push_back(&rect);
  });
  sortStableInPlace(roots.begin(), roots.end(), [](const UiRect* a, const UiRect* b) { return a->layer < b->layer; });
  const UiRect::Box canvas{{0.0f, 0.0f}, UiRect::canvasSize()};
  Walker walker(out);
  for (UiRect* root : roots) {
    // A root may hang under plain objects (a UI group inside a scene tree); their buttons do not
    // reach it, so it starts its own chain.
    walker.visit(root->object(), canvas, nullptr, false);
  }
}

}  // namespace engine
