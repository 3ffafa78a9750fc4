#include "helix/ring_watch.h"

#include <algorithm>
#include <cmath>

#include "helix/ring.h"
#include "platform/core/runtime.h"

namespace {

bool above(const Ring& ring, float ballHeight) { return worldHeight(ring.object()) > ballHeight; }

}  // namespace

RingWatch& RingWatch::of(engine::Object& ring) {
  engine::Object& holder = ring.parent() ? *ring.parent() : ring;
  if (auto* watch = holder.getComponent<RingWatch>()) return *watch;
  return holder.addComponent<RingWatch>();
}

void RingWatch::watch(Ring& ring) {
  const engine::ObjectRef& ball = ring.ball();
  if (!ball.exists()) return;
  const Waiting waiting{engine::Ref<Ring>(ring), 0.0f, joined_++};
  // Room to pass every ring watched in one frame, made as the tower is built.
  const auto watched = static_cast<std::size_t>(joined_);
  if (passing_.capacity() < watched) passing_.reserve(std::max(watched, 2 * passing_.capacity()));
  if (ring.object().parent() != &object()) {
    loose_.push_back(waiting);
    return;
  }
  auto lane =
      std::find_if(lanes_.begin(), lanes_.end(), [&](const Lane& l) { return l.ball.handle() == ball.handle(); });
  if (lane == lanes_.end()) lane = lanes_.insert(lanes_.end(), Lane{ball, {}, false, 0});
  lane->rings.push_back(waiting);
  lane->ordered = false;
}

void RingWatch::takeArrivals() {
  if (!arrivals_) arrivals_ = &RingArrivals::of(object().runtime());
  if (arrivals_->empty()) return;
  arrivals_->takeInto(arrived_);
  for (const engine::Ref<Ring>& arrival : arrived_) {
    if (Ring* ring = arrival.get()) of(ring->object()).watch(*ring);
  }
  arrived_.clear();
}

void RingWatch::update() {
  takeArrivals();
  if (frame_.changed(object())) {
    for (Lane& lane : lanes_) lane.ordered = false;
  }
  passing_.clear();
  for (Lane& lane : lanes_) walk(lane);
  for (const Waiting& w : loose_) {
    const Ring* ring = w.ring.get();
    const engine::Object* ball = ring ? ring->ball().get() : nullptr;
    if (ball && ring->isActiveAndEnabled() && above(*ring, worldHeight(*ball))) passing_.push_back(w);
  }
  if (passing_.empty()) return;
  // Several rings passed in one frame count in the order their own tests would have come in.
  std::sort(passing_.begin(), passing_.end(), [](const Waiting& a, const Waiting& b) { return a.turn < b.turn; });
  for (const Waiting& w : passing_) w.ring->pass();
  dropPassed();
}

void RingWatch::order(Lane& lane) {
  std::erase_if(lane.rings, [](const Waiting& w) { return !w.ring.exists(); });
  for (Waiting& w : lane.rings) w.height = worldHeight(w.ring->object());
  // A height that is not a number is never above the ball: it goes to the bottom, where the walk
  // stops before it.
  std::sort(lane.rings.begin(), lane.rings.end(), [](const Waiting& a, const Waiting& b) {
    const bool aNumber = !std::isnan(a.height), bNumber = !std::isnan(b.height);
    if (aNumber != bNumber) return bNumber;
    if (aNumber && a.height != b.height) return a.height < b.height;
    return a.turn < b.turn;
  });
  lane.ordered = true;
}

void RingWatch::walk(Lane& lane) {
  lane.stop = lane.rings.size();
  const engine::Object* ball = lane.ball.get();
  if (!ball) return;
  if (!lane.ordered) order(lane);
  const float ballHeight = worldHeight(*ball);
  std::size_t i = lane.rings.size();
  for (; i > 0; --i) {
    const Ring* ring = lane.rings[i - 1].ring.get();
    // Rings removed from elsewhere are dropped with the passed ones.
    if (!ring) continue;
    // Every ring further down is no higher than this one.
    if (!above(*ring, ballHeight)) break;
    if (ring->isActiveAndEnabled()) passing_.push_back(lane.rings[i - 1]);
  }
  lane.stop = i;
}

void RingWatch::dropPassed() {
  const auto gone = [](const Waiting& w) {
    const Ring* ring = w.ring.get();
    return !ring || ring->passed();
  };
  for (Lane& lane : lanes_) {
    const auto top = lane.rings.begin() + static_cast<std::ptrdiff_t>(lane.stop);
    lane.rings.erase(std::remove_if(top, lane.rings.end(), gone), lane.rings.end());
  }
  std::erase_if(loose_, gone);
}
