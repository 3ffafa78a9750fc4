/*
 * Fills a ServiceScreenTexts with its table name, its captions and the listed achievements and
 * leaderboards. Each listed entry joins a service id to a text row, the row's arguments and an
 * English text.
 */
#include "scenes/service_texts.h"

#include "localization/service_screen_texts.h"
#include "scenes/text_rows.h"
#include "services/gpgs_ids.h"

void giveServiceScreenRows(ServiceScreenTexts& texts) {
  using engine::ScreenTexts;
  texts.table = "expp";
  texts.captions = {
      {&ScreenTexts::achievements, expp_rows::kAchievements}, {&ScreenTexts::leaderboards, expp_rows::kLeaderboards},
      {&ScreenTexts::unlocked, expp_rows::kUnlocked},         {&ScreenTexts::locked, expp_rows::kLocked},
      {&ScreenTexts::noScores, expp_rows::kNoScores},         {&ScreenTexts::tapToClose, expp_rows::kTapToClose},
  };
  // All the achievements share one row and differ in the count passed to it; "10" also makes the
  // English "10 stars".
  const auto stars = [](const char* id, const char* count) {
    return ServiceScreenTexts::Listed{id, expp_rows::kAchievementStars, {count}, std::string(count) + " stars"};
  };
  texts.achievements = {stars(GPGSIds::achievement_star10, "10"), stars(GPGSIds::achievement_star100, "100"),
                        stars(GPGSIds::achievement_star500, "500"), stars(GPGSIds::achievement_star1000, "1000"),
                        stars(GPGSIds::achievement_star1500, "1500")};
  // Names come from consecutive rows starting at kBoardTurnMode, so the order here must match the
  // table. The sign-in panel counts the rows the same way.
  texts.leaderboards = {
      {GPGSIds::leaderboard_turn_mode_ranking, expp_rows::kBoardTurnMode, {}, "Turn mode"},
      {GPGSIds::leaderboard_realtime_mode_ranking, expp_rows::kBoardTurnMode + 1, {}, "Real-time mode"},
      {GPGSIds::leaderboard_arcade_rangking, expp_rows::kBoardTurnMode + 2, {}, "Arcade"},
      {GPGSIds::leaderboard_multiplayer_ranking, expp_rows::kBoardTurnMode + 3, {}, "Multiplayer"},
  };
}
