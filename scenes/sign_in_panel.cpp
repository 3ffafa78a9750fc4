/*
 * Builds the menu's settings panel, a card with the game-services status, a score input and the
 * buttons that drive GoogleManager and MainManager. buildSignInPanel makes the panel and card
 * first, then the two helpers hang their buttons on that card. Objects needed after building are
 * handed over as members of the managers and of MainLocal, while the other texts are registered
 * with their rows. The panel is hidden once it is filled.
 */
#include <array>
#include <string>

#include "platform/core/runtime.h"
#include "scenes/main_menu_parts.h"
#include "scenes/text_rows.h"
#include "services/google_manager.h"
#include "shell/main_manager.h"

namespace {

using namespace ui_kit;

// The sign-in and sign-out groups: one of them shows, as the last sign-in result says; the
// scene starts signed out.
void buildSignInGroups(MainMenuParts& m, GoogleManager& games, engine::Object& box) {
  engine::Runtime& runtime = m.runtime;
  // Both groups take this same place, so they would overlap if both were active.
  const Place group{{0.5f, 1.0f}, {0.0f, -600.0f}, {900.0f, 140.0f}};
  const Place inGroup{{0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 140.0f}};
  engine::Object& logins = node(runtime, "GoogleLogins", &box, group);
  m.button("SignInButton", logins, inGroup, "Sign in", colors::kPrimary, call(games, &GoogleManager::Login),
           expp_rows::kSignIn);
  engine::Object& logouts = node(runtime, "GoogleLogouts", &box, group);
  m.button("SignOutButton", logouts, inGroup, "Sign out", colors::kSecondary, call(games, &GoogleManager::LogOut),
           expp_rows::kSignOut);
  logouts.setActive(false);
  // The manager gets the groups, not the buttons, so switching a group's active state takes its
  // button along.
  games.GoogleLogins = logins;
  games.GoogleLogouts = logouts;
}

// The client's two screens, then a button for each achievement report and each single board.
void buildGameServiceButtons(MainMenuParts& m, GoogleManager& games, engine::Object& box) {
  // Offsets count from the card's top centre, so a more negative y is lower down.
  m.button("AchievementsButton", box, {{0.5f, 1.0f}, {-225.0f, -770.0f}, {430.0f, 140.0f}}, "Achievements",
           colors::kSecondary, call(games, &GoogleManager::ShowAchievementUI), expp_rows::kAchievements);
  m.button("LeaderboardsButton", box, {{0.5f, 1.0f}, {225.0f, -770.0f}, {430.0f, 140.0f}}, "Leaderboards",
           colors::kSecondary, call(games, &GoogleManager::ShowLeaderboardUI), expp_rows::kLeaderboards);

  using Operation = void (GoogleManager::*)();
  // Each count is paired with its method here, and the index only numbers the object names, so
  // keep a count and its method together.
  const std::array<std::pair<const char*, Operation>, 5> unlocks{{{"10", &GoogleManager::UnlockAchievement_1},
                                                                  {"100", &GoogleManager::UnlockAchievement_2},
                                                                  {"500", &GoogleManager::UnlockAchievement_3},
                                                                  {"1000", &GoogleManager::UnlockAchievement_4},
                                                                  {"1500", &GoogleManager::UnlockAchievement_5}}};
  for (std::size_t i = 0; i < unlocks.size(); ++i) {
    // Centres the five buttons: i from 0 to 4 gives x from -368 to 368, and a step of 184 with a
    // width of 172 leaves gaps of 12. The 2.0 is the middle index, so it must change with the
    // number of buttons.
    const float x = (static_cast<float>(i) - 2.0f) * 184.0f;
    // Serves both as the start of the English caption and as the argument for the shared row.
    const std::string stars = unlocks[i].first;
    engine::Button& unlock = m.button(
        "UnlockAchievement" + std::to_string(i + 1) + "Button", box, {{0.5f, 1.0f}, {x, -940.0f}, {172.0f, 130.0f}},
        stars + " stars", colors::kSecondary, call(games, unlocks[i].second), expp_rows::kAchievementStars, {stars});
    // One size for the row, small enough for the longest.
    if (engine::Label* caption = captionOf(unlock)) caption->setFontSize(34.0f);
  }

  // The order matters: the index is added to kBoardTurnMode to pick each caption's row, so a board
  // moved here would show another board's name.
  const std::array<std::pair<const char*, Operation>, 4> boards{
      {{"Turn mode", &GoogleManager::ShowLeaderboardUI_1},
       {"Real-time mode", &GoogleManager::ShowLeaderboardUI_2},
       {"Arcade", &GoogleManager::ShowLeaderboardUI_3},
       {"Multiplayer", &GoogleManager::ShowLeaderboardUI_4}}};
  for (std::size_t i = 0; i < boards.size(); ++i) {
    // Two columns by two rows: even indices go left and the first two go on top, so i = 2 lands at
    // (-225, -1235).
    const float x = i % 2 == 0 ? -225.0f : 225.0f;
    const float top = i < 2 ? -1095.0f : -1235.0f;
    m.button("Leaderboard" + std::to_string(i + 1) + "Button", box, {{0.5f, 1.0f}, {x, top}, {430.0f, 125.0f}},
             boards[i].first, colors::kSecondary, call(games, boards[i].second), expp_rows::kBoardTurnMode + i);
  }
}

}  // namespace

// Lays the card out at fixed offsets, so a new row means moving the ones below it, including those
// placed by the helpers.
void buildSignInPanel(MainMenuParts& m, GoogleManager& games) {
  engine::Runtime& runtime = m.runtime;
  engine::Object& settings = panel(runtime, "SignInPanel");
  engine::Object& box = card(runtime, "SignInCard", settings, {{0.5f, 0.5f}, {0.0f, -40.0f}, {980.0f, 1640.0f}});
  // This title goes to the language component as a member, so it is not registered with a row as
  // the labels below are.
  m.local.MainSettingsText = label(runtime, "MainSettingsText", box, {{0.5f, 1.0f}, {0.0f, -40.0f}, {880.0f, 100.0f}},
                                   "Settings", 68.0f, colors::kText, true);
  m.text(&label(runtime, "SignInTitle", box, {{0.5f, 1.0f}, {0.0f, -150.0f}, {880.0f, 64.0f}}, "Game services", 48.0f,
                colors::kPrimary, true),
         expp_rows::kGameServices);
  m.text(&label(runtime, "SignInText", box, {{0.5f, 1.0f}, {0.0f, -220.0f}, {880.0f, 100.0f}},
                "Sign in to keep your achievements and see the leaderboards.", 36.0f, colors::kDimText),
         expp_rows::kSignInPrompt);
  engine::Label& status = label(runtime, "LogText", box, {{0.5f, 1.0f}, {0.0f, -330.0f}, {880.0f, 120.0f}},
                                "Not signed in", 40.0f, colors::kText);
  // The row supplies the starting text; the same label is also the manager's LogText, so two
  // owners hold it.
  m.text(&status, expp_rows::kNotSignedIn);
  games.LogText = status;

  // Sits between the status label and the sign-in groups; the manager receives the TextInput
  // component, not this object.
  engine::Object& field = node(runtime, "ScoreInput", &box, {{0.5f, 1.0f}, {0.0f, -465.0f}, {640.0f, 110.0f}});
  auto& input = field.addComponent<engine::TextInput>();
  input.placeholder = "…";
  input.fontSize = 44.0f;
  games.ScoreInput = input;

  buildSignInGroups(m, games, box);
  buildGameServiceButtons(m, games, box);

  // The last two buttons are anchored to the card's bottom edge, so they follow a change of its
  // height while the rows above stay tied to the top.
  m.button("ReviewsButton", box, {{0.5f, 0.0f}, {-225.0f, 50.0f}, {430.0f, 150.0f}}, "Rate", colors::kSecondary,
           call(m.manager, &MainManager::MoreGames), &MainLocal::ReviewsText);
  m.button("SignInCloseButton", box, {{0.5f, 0.0f}, {225.0f, 50.0f}, {430.0f, 150.0f}}, "CLOSE", colors::kPrimary,
           call(m.manager, &MainManager::GooglePannelExit), expp_rows::kClose);
  // Hides the whole panel with its children; the manager keeps it as GoogleObj, since it must be
  // reachable while inactive.
  settings.setActive(false);
  m.manager.GoogleObj = settings;
}
