/*
 * Loads the real scene with a language number already in the store and reads the labels back by
 * object name, once for Japanese and once for a number that leaves the English in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/widgets.h"
#include "tests/flappy/flappy_game.h"

namespace {

std::string textOf(const FlappyGame& game, const char* name) {
  const engine::Object* o = game.object(name);
  const auto* label = o ? o->getComponent<engine::Label>() : nullptr;
  return label ? label->text() : "(none)";
}

TEST(FlightTexts, ThePanelsSpeakTheChosenLanguage) {
  FlappyGame game(true);
  game.store.setInt("LanguageStats", 2);  // Japanese
  game.start();
  // The zero-width spaces are part of the expected text, so dropping one from the table fails
  // here.
  EXPECT_EQ(textOf(game, "GetReadyText"), "準備は\u200Bいいですか？");
  EXPECT_EQ(textOf(game, "FlightHintText"), "タップして\u200B羽ばたき、パイプの\u200Bすき間を\u200B通り抜けましょう。");
  EXPECT_EQ(textOf(game, "GameOverText"), "ゲーム\u200Bオーバー");
  EXPECT_EQ(textOf(game, "RetryText"), "リトライ");
  EXPECT_EQ(textOf(game, "BackButton text"), "戻る");
}

TEST(FlightTexts, WithoutALanguageInForceTheEnglishStays) {
  FlappyGame game(true);
  game.store.setInt("LanguageStats", 99);
  game.start();
  EXPECT_EQ(textOf(game, "GetReadyText"), "Get ready!");
  EXPECT_EQ(textOf(game, "GameOverText"), "GAME OVER");
}

}  // namespace
