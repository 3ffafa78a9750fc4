#pragma once

#include <string>
#include <vector>

namespace make_sounds {

// One synthesised sound before it is written: mono float samples, nominally within -1 to 1.
struct Sound {
  std::string file;
  int sampleRate = 44100;
  std::vector<float> samples;
  // Gain is set so the loudest sample sits here (dBFS).
  double peakDb = -3.0;
  // A loop must join end to start; it gets no edge fades, which would put a dip in every pass.
  bool loop = false;
};

Sound makeBounce();
Sound makeWhoosh();
Sound makeWinLevel();
Sound makeGameOver();
Sound makeMusicLoop();
Sound makeThrow();
Sound makeBasket();
Sound makeTimeUp();
Sound makeFlap();
Sound makePoint();
Sound makeDeath();

}  // namespace make_sounds
