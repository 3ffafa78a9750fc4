#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/child_bounds.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_list.h"

namespace {

using engine::Object;
using engine::Runtime;

// A camera 10 units in front of a column of unit cubes, one every 5 units from -50 to 50 up a
// "Stack" object: the view reaches 5.77 units up and down at the column, and a cube's corners lie
// within 0.87 of its centre, inside the stack's bound of 1.
class StackInView : public testing::Test {
 protected:
  StackInView() : stack(runtime.createObject("Stack")) {
    Object& camera = runtime.createObject("Main Camera");
    camera.setPosition({0.0f, 0.0f, -10.0f});
    camera.addComponent<engine::Camera>();
    for (int y = -50; y <= 50; y += 5) cube(std::to_string(y), {0.0f, static_cast<float>(y), 0.0f});
    stack.addComponent<engine::ChildBounds>().radius = 1.0f;
  }

  Object& cube(const std::string& name, glm::vec3 at, Object* parent = nullptr) {
    Object& o = runtime.createObject(name, parent ? parent : &stack);
    o.setLocalPosition(at);
    o.addComponent<engine::MeshRenderer>().mesh = box;
    return o;
  }

  // The heights of the meshes drawn, lowest first.
  std::vector<float> drawnHeights() {
    engine::collectRenderList(runtime, list);
    std::vector<float> heights;
    for (const engine::MeshDraw& d : list.opaque) heights.push_back(d.model[3].y);
    std::sort(heights.begin(), heights.end());
    return heights;
  }

  Runtime runtime;
  Object& stack;
  engine::MeshPtr box = engine::makeBox({1.0f, 1.0f, 1.0f});
  engine::RenderList list;
};

TEST_F(StackInView, DrawsOnlyTheChildrenWhoseBoundReachesIntoTheView) {
  // 6.5 is out of view, but its bound reaches into it; 7.5's stays 0.5 units out.
  cube("6.5", {0.0f, 6.5f, 0.0f});
  cube("-7.5", {0.0f, -7.5f, 0.0f});
  // Far out of view, but stretched to reach down across it.
  cube("pole", {0.0f, 40.0f, 0.0f}).setLocalScale({1.0f, 45.0f, 1.0f});
  // Below a child in view, drawn with it; below one out of view, not looked at.
  cube("on 5", {0.0f, 0.5f, 0.0f}, stack.findChild("5"));
  cube("on 10", {0.0f, -5.0f, 0.0f}, stack.findChild("10"));
  EXPECT_EQ(drawnHeights(), (std::vector<float>{-5.0f, 0.0f, 5.0f, 5.5f, 6.5f, 40.0f}));

  // Without the bound every child is drawn, as any object's are.
  stack.getComponent<engine::ChildBounds>()->setEnabled(false);
  EXPECT_EQ(drawnHeights().size(), 21u + 5u);
}

TEST_F(StackInView, FollowsTheChildrenAndTheStackAsTheyMove) {
  EXPECT_EQ(drawnHeights(), (std::vector<float>{-5.0f, 0.0f, 5.0f}));
  // A child moved into view, one moved out, one that leaves the stack and one that joins it.
  stack.findChild("-40")->setLocalPosition({0.0f, 2.0f, 0.0f});
  stack.findChild("-5")->setLocalPosition({0.0f, -30.0f, 0.0f});
  stack.findChild("5")->setParent(nullptr);
  cube("new", {0.0f, -3.0f, 0.0f});
  EXPECT_EQ(drawnHeights(), (std::vector<float>{-3.0f, 0.0f, 2.0f, 5.0f}));

  // A removed child goes from the picture at once and from the stack at the end of the frame.
  runtime.remove(*stack.findChild("new"));
  EXPECT_EQ(drawnHeights(), (std::vector<float>{0.0f, 2.0f, 5.0f}));
  runtime.runFrame(0.016f);
  EXPECT_EQ(drawnHeights(), (std::vector<float>{0.0f, 2.0f, 5.0f}));

  // The whole stack lifted by 20: what was 20 below is now in view, beside the one that left.
  stack.setPosition({0.0f, 20.0f, 0.0f});
  EXPECT_EQ(drawnHeights(), (std::vector<float>{-5.0f, 0.0f, 5.0f, 5.0f}));
}

}  // namespace
