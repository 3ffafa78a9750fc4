#pragma once

#include "platform/core/ref.h"
#include "platform/physics2d/collider2d.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine
class TableLabels;
class FlightExit;

// The pieces of the flight's scene around the bird, each hung under the camera so that they keep
// their place on screen while the camera follows the bird.
namespace flappy_world {

// Drawing order of the flight's sprites, back to front.
namespace order {
inline constexpr int kSky = -10;
inline constexpr int kPipe = 0;
inline constexpr int kFloor = 5;
inline constexpr int kBird = 10;
inline constexpr int kHint = 15;
inline constexpr int kDigits = 20;
inline constexpr int kPanel = 30;
}  // namespace order

void addBackground(engine::Runtime& runtime, engine::Object& camera);
void addFloor(engine::Runtime& runtime, engine::Object& camera);
// The spawner with its pipe-pair templates, and the remover behind the view.
void addPipes(engine::Runtime& runtime, engine::Object& camera);
void addScore(engine::Runtime& runtime, engine::Object& camera);

struct Panels {
  engine::ObjectRef intro;
  engine::ObjectRef death;
  engine::Ref<engine::Collider2D> restart;
};
// The intro panel (shown) and the death panel (hidden) with its restart button; their texts go
// to `texts` with their rows of "localgameplay".
Panels addPanels(engine::Runtime& runtime, engine::Object& camera, TableLabels& texts, FlightExit& exit);

}  // namespace flappy_world
