#pragma once

class BallCtrl;
class DoubleScore;
namespace engine {
class Runtime;
}

// The things in the ball-throw court: the ball at rest at the thrower's end (tagged "Player", so
// it collects the pickup), and the bonus pickup floating over the lane with its sparkle and aura.
namespace throw_props {

BallCtrl& addBall(engine::Runtime& runtime);
DoubleScore& addPickup(engine::Runtime& runtime);

}  // namespace throw_props
