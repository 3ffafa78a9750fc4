#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/mesh.h"

namespace engine {
class Runtime;
class Object;
}  // namespace engine

// What the bot sees of the tower, the way a player sees it: where the ball is around the tower,
// and where the gap and the hazards of the ring under it are. Angles are degrees around the
// tower's up axis in the tower's own frame, from its +X towards its +Z.
namespace autoplay {

struct Arc {
  float center = 0.0f;
  float half = 0.0f;
  bool hazard = false;
};

// A free arc between two segments of a ring.
struct Opening {
  float center = 0.0f;
  float half = 0.0f;
};

// A ring's layout: its segments, the gaps between them and its slab's extent above and below its
// own height.
struct RingView {
  float top = 0.0f;
  float bottom = 0.0f;
  std::vector<Arc> arcs;
  std::vector<Opening> gaps;
};

struct TowerView {
  float ballAngle = 0.0f;
  // Half the angle the ball covers seen from the tower's axis.
  float ballHalfAngle = 0.0f;
  float ballBottom = 0.0f;
  float ballTop = 0.0f;
  float ballVelocityY = 0.0f;
  // The ball is level with a ring's slab (falling through a gap, or touching it).
  bool withinRing = false;
  // The highest ring entirely below the ball, if any, and the height of its top face.
  const RingView* below = nullptr;
  float belowTop = 0.0f;
};

class TowerReader {
 public:
  // False when the loaded scene has no tower or no ball.
  bool read(engine::Runtime& runtime, TowerView& view);

 private:
  struct MeshSpan {
    float center = 0.0f;
    float half = 0.0f;
    float low = 0.0f;
    float high = 0.0f;
  };
  const MeshSpan& spanOf(const engine::MeshPtr& mesh);
  const RingView* ringOf(const engine::Object& tower, const engine::Object& ring);

  std::unordered_map<const engine::Mesh*, MeshSpan> spans_;
  std::unordered_map<engine::ObjectHandle, RingView> rings_;
  std::uint32_t towerSerial_ = 0;
  engine::ObjectHandle tower_;
};

}  // namespace autoplay
