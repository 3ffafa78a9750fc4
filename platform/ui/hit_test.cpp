/*
 * Finds what a press lands on by walking the UI nodes from last to first and stopping at the first
 * that holds the point and takes presses.
 */
#include "platform/ui/hit_test.h"

namespace engine {
namespace {

bool takesPresses(const UiNode& n) {
  return (n.image && n.image->enabled() && n.image->raycastTarget) || (n.ownButton && n.ownButton->enabled()) ||
         (n.slider && n.slider->enabled()) || (n.input && n.input->enabled());
}

}  // namespace

UiHit hitTest(const std::vector<UiNode>& nodes, glm::vec2 point) {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const UiNode& n = *it;
    if (!n.box.contains(point) || !takesPresses(n)) continue;
    UiHit hit;
    hit.object = n.object;
    // Widgets that cannot react are left null, yet the hit still carries the object, so nodes
    // further down the walk never get the press.
    if (n.button && n.button->interactable && n.button->enabled()) hit.button = n.button;
    if (n.slider && n.slider->enabled() && n.slider->interactable && !n.greyed) hit.slider = n.slider;
    if (n.input && n.input->enabled() && !n.greyed) hit.input = n.input;
    return hit;
  }
  return {};
}

UiHit hitTest(Runtime& runtime, glm::vec2 point) {
  std::vector<UiNode> nodes;
  collectUiNodes(runtime, nodes);
  return hitTest(nodes, point);
}

}  // namespace engine
