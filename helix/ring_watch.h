#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "helix/ring_arrivals.h"
#include "helix/world_height.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Ring;

// Makes the passage test of the rings that hang on its object, the tower, once a frame in the
// turn that the rings' own tests would take. The waiting rings are kept in order of height and
// tested from the highest down only until one is not above the ball, so a frame costs the same
// however tall the tower. The order is taken again when rings join and when the tower or
// anything above it is lifted, tilted or scaled; a turn about the world's up axis changes no
// height. Rings are taken to keep their places on the tower. Each watch first hands the rings
// that arrived in the runtime (RingArrivals) to the watch of their parent; a ring without a
// parent has a watch of its own and is tested every frame.
class RingWatch : public engine::Component {
 public:
  // The watch of the ring's parent, made there if it has none; for a ring without a parent, its
  // own.
  static RingWatch& of(engine::Object& ring);

  // Takes on the test of a ring that has looked for its ball; one without a ball never passes.
  void watch(Ring& ring);
  void update() override;

 private:
  struct Waiting {
    engine::Ref<Ring> ring;
    // At the last ordering.
    float height = 0.0f;
    // The order in which the rings joined, which is the order their own tests would come in.
    std::uint64_t turn = 0;
  };
  // The rings that look at one ball, lowest first.
  struct Lane {
    engine::ObjectRef ball;
    std::vector<Waiting> rings;
    bool ordered = false;
    // Where this frame's walk down from the top stopped.
    std::size_t stop = 0;
  };

  // Gives each ring that arrived since a watch last looked to the watch of its parent.
  void takeArrivals();
  static void order(Lane& lane);
  void walk(Lane& lane);
  void dropPassed();

  std::vector<Lane> lanes_;
  std::vector<Waiting> loose_;
  std::vector<Waiting> passing_;
  RingArrivals* arrivals_ = nullptr;
  std::vector<engine::Ref<Ring>> arrived_;
  HeightFrame frame_;
  std::uint64_t joined_ = 0;
};
