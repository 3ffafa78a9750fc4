#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"

// The digits the three-digit display shows for a score; -1 is a hidden place. The display holds
// 0 to 999: a score of 1000 or more shows 999, and one below 0 shows 0.
struct ShownDigits {
  int hundreds = -1;
  int tens = -1;
  int units = -1;
  friend bool operator==(const ShownDigits&, const ShownDigits&) = default;
};
ShownDigits shownDigits(std::int32_t score);

// The run's score and its display of up to three digit pictures. The score is class-wide, so
// the intro of the next run still shows the last run's score until the first tap.
class ScoreManagerScript : public engine::Component {
 public:
  static inline std::int32_t Score = 0;

  // The ten digit pictures, 0 to 9.
  std::vector<engine::PicturePtr> numberSprites;
  engine::Ref<engine::SpriteRenderer> Units;
  engine::Ref<engine::SpriteRenderer> Tens;
  engine::Ref<engine::SpriteRenderer> Hundreds;

  void start() override;
  void update() override;

 private:
  void Redraw();
  void Show(const engine::Ref<engine::SpriteRenderer>& place, int digit);

  std::int32_t previousScore = -1;
};
