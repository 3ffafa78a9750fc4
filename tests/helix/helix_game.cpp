/*
 * Runs the game scene for tests: it stores a level, loads the scene, steps frames, and finds or
 * moves the ball, rings and segments. The lookups dereference what they find, so a scene must be
 * loaded before they are called. They search anew at each call, which keeps them right after a
 * reload, whereas references a test has kept belong to the old scene.
 */
#include "tests/helix/helix_game.h"

#include <memory>

#include "game/pref_keys.h"
#include "helix/game_manager3.h"
#include "helix/helix_manager.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/helix_rings.h"
#include "scenes/scene_catalog.h"

HelixGame::HelixGame()
    : store(runtime.services().own(std::make_unique<engine::PreferenceStore>())),
      app(runtime.services().own(std::make_unique<engine::AppServices>())) {
  // The level run's flags are class-wide: an earlier test's outcome is not this one's.
  GameManager3::gameOver = false;
  GameManager3::levelCompleted = false;
  // A fixed seed makes the random choices repeat from run to run.
  runtime.random().seed(20240611);
  registerScenes(runtime.scenes());
}

void HelixGame::start(std::int32_t level) {
  // The level must be in the store before the load, since the scene takes it from there.
  store.setInt(pref_keys::kCurrentLevelIndex.name, level);
  runtime.loadSceneNow("GameScene");
  frames(2);
}

void HelixGame::frames(int count) {
  for (int i = 0; i < count; ++i) runtime.runFrame(kStep);
}

engine::Object& HelixGame::ball() const { return *runtime.findWithTag("Player"); }

engine::Rigidbody& HelixGame::ballBody() const { return *ball().getComponent<engine::Rigidbody>(); }

HelixManager& HelixGame::builder() const { return *runtime.findFirst<HelixManager>(); }

GameManager3& HelixGame::run() const { return *GameManager3::instance; }

std::vector<engine::Object*> HelixGame::rings() const {
  std::vector<engine::Object*> found;
  for (engine::Object* child : builder().object().children()) {
    // A passed ring may still be a child while its removal is pending, and children without
    // segments are not rings.
    if (!child->removalPending() && !child->children().empty()) found.push_back(child);
  }
  return found;
}

engine::Object* HelixGame::segment(const engine::Object& ring, std::string_view material) const {
  for (engine::Object* child : ring.children()) {
    const auto* renderer = child->getComponent<engine::MeshRenderer>();
    if (renderer && renderer->material().name == material) return child;
  }
  return nullptr;
}

void HelixGame::dropOnto(const engine::Object& segment, float height) {
  // The ball's distance from the axis, along the middle of the segment.
  const glm::vec3 axis = segment.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  // Height is left out: only x and z give the distance from the axis.
  const float distance = glm::length(glm::vec2(ball().position().x, ball().position().z));
  const glm::vec3 above =
      segment.position() + axis * distance + glm::vec3(0.0f, helix_rings::kThickness * 0.5f + 0.25f + height, 0.0f);
  ball().setPosition(above);
  // Speed from an earlier fall would otherwise carry over into this drop.
  ballBody().setVelocity(glm::vec3(0.0f));
}

void HelixGame::holdBall() { ballBody().setEnabled(false); }

void HelixGame::putBall(float y) {
  glm::vec3 p = ball().position();
  p.y = y;
  ball().setPosition(p);
}
