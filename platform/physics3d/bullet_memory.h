#pragma once

namespace engine::physics_detail {

// Hands Bullet its memory from the block pool. Bullet makes and drops small arrays whenever a
// contact pair starts or ends (a bouncing ball does so every bounce); from the pool, a block
// freed by one pair serves the next without a trip to the heap. Made first in every world, so
// that Bullet allocates nothing before it.
class BulletMemory {
 public:
  BulletMemory();
};

}  // namespace engine::physics_detail
