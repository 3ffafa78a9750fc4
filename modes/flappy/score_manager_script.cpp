/*
 * Splits the score into digits and redraws their pictures only when the score differs from the
 * last one drawn. previousScore starts at -1, so a score of 0 is drawn on the first update too.
 */
#include "modes/flappy/score_manager_script.h"

#include <algorithm>

#include "platform/core/object.h"

namespace {

constexpr std::int32_t kLargestShown = 999;

void hide(const engine::Ref<engine::SpriteRenderer>& place) {
  if (auto* renderer = place.get()) renderer->object().setActive(false);
}

}  // namespace

// Leading places stay hidden, inner zeros show: 7 gives {-1, -1, 7}, 42 gives {-1, 4, 2} and 305
// gives {3, 0, 5}.
ShownDigits shownDigits(std::int32_t score) {
  const int s = std::clamp(score, 0, kLargestShown);
  if (s < 10) return {-1, -1, s};
  if (s < 100) return {-1, s / 10, s % 10};
  const int r = s % 100;
  return {s / 100, r / 10, r % 10};
}

void ScoreManagerScript::start() {
  hide(Tens);
  hide(Hundreds);
}

void ScoreManagerScript::update() {
  if (Score == previousScore) return;
  Redraw();
  previousScore = Score;
}

void ScoreManagerScript::Redraw() {
  const ShownDigits digits = shownDigits(Score);
  Show(Hundreds, digits.hundreds);
  Show(Tens, digits.tens);
  Show(Units, digits.units);
}

void ScoreManagerScript::Show(const engine::Ref<engine::SpriteRenderer>& place, int digit) {
  auto* renderer = place.get();
  if (!renderer) return;
  renderer->object().setActive(digit >= 0);
  if (digit >= 0 && static_cast<std::size_t>(digit) < numberSprites.size())
    renderer->picture = numberSprites[static_cast<std::size_t>(digit)];
}
