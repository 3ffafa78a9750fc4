/*
 * Builds the hidden settings panel: a sign-in part, the player's status line and score field,
 * achievement buttons, leaderboard buttons and a bottom row. The widgets hang on one tall card at
 * fixed distances from its top, so the sections depend on each other's heights. Actions on the
 * game services go to GoogleManager, which also receives the objects it has to change, while the
 * bottom row calls the menu component. Nearly every word is a table row, with English given as the
 * first text.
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

// Top edges on the card, top down: the player's part, then the achievements and the boards.
constexpr float kPromptTop = -190.0f;
// The status line below this caption runs from -335 to -435, ending 5 above the score field's
// caption.
constexpr float kPlayerTop = -285.0f;
// The input under this caption fills -500 to -600 and leaves 10 before the sign button.
constexpr float kFieldTop = -440.0f;
// The sign button is 130 high and ends at -740, 15 above the achievements heading.
constexpr float kSignButtonTop = -610.0f;
// The heading ends at -875 and its row of buttons fills -890 to -1015, so 25 remain before the
// leaderboards.
constexpr float kAchievementsTop = -755.0f;
// Two rows of boards end at -1425. The bottom buttons start at -1450 on the 1640 card, so there is
// no room for a third row.
constexpr float kBoardsTop = -1040.0f;

// Anchors a widget to the middle of its parent's top edge. Distances down are therefore negative,
// and x is the offset of the widget's centre from the middle.
Place fromTop(float x, float top, glm::vec2 size) { return {{0.5f, 1.0f}, {x, top}, size}; }

// A caption of the card's dim kind over what it names.
void caption(MainMenuParts& m, engine::Object& box, const char* name, float top, const char* text, std::size_t row) {
  // The qualifier is needed: the variable is also called label and would hide the function inside
  // its own initializer.
  engine::Label& label =
      ui_kit::label(m.runtime, name, box, fromTop(0.0f, top, {880.0f, 56.0f}), text, 34.0f, colors::kDimText, true);
  m.text(&label, row);
}

// The sign-in and sign-out groups, one shown as the last sign-in result says (the scene starts
// signed out). Each spans the card and holds its prompt and its button, so the prompt says what
// the shown button offers.
void buildSignInGroups(MainMenuParts& m, GoogleManager& games, engine::Object& box) {
  engine::Runtime& runtime = m.runtime;
  // The groups copy the card's size so that fromTop measures the same distances inside them as on
  // the card. In a smaller group the prompt and button would shift against the player's part,
  // which lies between them but belongs to the card.
  const Place wholeCard{{0.5f, 0.5f}, {0.0f, 0.0f}, box.getComponent<engine::UiRect>()->size};
  const Place prompt = fromTop(0.0f, kPromptTop, {880.0f, 90.0f});
  const Place signButton = fromTop(0.0f, kSignButtonTop, {600.0f, 130.0f});

  engine::Object& logins = node(runtime, "GoogleLogins", &box, wholeCard);
  m.text(&label(runtime, "SignInText", logins, prompt, "Sign in to keep your achievements and see the leaderboards.",
                36.0f, colors::kDimText),
         expp_rows::kSignInPrompt);
  m.button("SignInButton", logins, signButton, "Sign in", colors::kPrimary, call(games, &GoogleManager::Login),
           expp_rows::kSignIn);

  engine::Object& logouts = node(runtime, "GoogleLogouts", &box, wholeCard);
  m.text(&label(runtime, "SignedInText", logouts, prompt,
                "You are signed in, so your achievements are kept and you can see the leaderboards.", 36.0f,
                colors::kDimText),
         expp_rows::kSignedInPrompt);
  m.button("SignOutButton", logouts, signButton, "Sign out", colors::kSecondary, call(games, &GoogleManager::LogOut),
           expp_rows::kSignOut);
  // Both groups fill the same area with prompt and button in the same places, so only one may
  // show. Hiding this one matches the signed-out start.
  logouts.setActive(false);
  games.GoogleLogins = logins;
  games.GoogleLogouts = logouts;
}

// The player's line under its caption, and the score field under its own.
void buildPlayer(MainMenuParts& m, GoogleManager& games, engine::Object& box) {
  engine::Runtime& runtime = m.runtime;
  caption(m, box, "PlayerCaption", kPlayerTop, "Player", expp_rows::kPlayerCaption);
  engine::Label& status =
      label(runtime, "LogText", box, fromTop(0.0f, kPlayerTop - 50.0f, {880.0f, 100.0f}), "Not signed in", 40.0f);
  // The label gets its first words from the table and is also handed to GoogleManager, so two
  // components refer to it.
  m.text(&status, expp_rows::kNotSignedIn);
  games.LogText = status;

  caption(m, box, "ScoreInputCaption", kFieldTop, "Your score", expp_rows::kScoreField);
  // A plain node becomes the field once it has a TextInput. GoogleManager gets that component, not
  // the node.
  engine::Object& field = node(runtime, "ScoreInput", &box, fromTop(0.0f, kFieldTop - 60.0f, {640.0f, 100.0f}));
  auto& input = field.addComponent<engine::TextInput>();
  input.placeholder = "…";
  input.fontSize = 44.0f;
  games.ScoreInput = input;
}

// A heading on the left with the button to the screen of all of its kind on the right.
void heading(MainMenuParts& m, engine::Object& box, const char* name, float top, const char* text, std::size_t row,
             const char* buttonName, std::function<void()> showAll) {
  // The title covers -440 to 10 and the button 30 to 440, so together they span the 880 width used
  // by the captions, with 20 between them.
  engine::Label& title =
      ui_kit::label(m.runtime, name, box, fromTop(-215.0f, top, {450.0f, 120.0f}), text, 50.0f, colors::kPrimary, true);
  title.align = engine::TextAlign::Left;
  m.text(&title, row);
  m.button(buttonName, box, fromTop(235.0f, top, {410.0f, 120.0f}), "View all", colors::kSecondary, std::move(showAll),
           expp_rows::kViewAll);
}

// The achievements: the client's screen, then a button for each achievement report.
void buildAchievements(MainMenuParts& m, GoogleManager& games, engine::Object& box) {
  heading(m, box, "AchievementsHeading", kAchievementsTop, "Achievements", expp_rows::kAchievements,
          "AchievementsButton", call(games, &GoogleManager::ShowAchievementUI));
  using Operation = void (GoogleManager::*)();
  // The order matters: position i gives the button its number, its place and its handler. Entry 0
  // is "10", named UnlockAchievement1Button and bound to UnlockAchievement_1.
  const std::array<std::pair<const char*, Operation>, 5> unlocks{{{"10", &GoogleManager::UnlockAchievement_1},
                                                                  {"100", &GoogleManager::UnlockAchievement_2},
                                                                  {"500", &GoogleManager::UnlockAchievement_3},
                                                                  {"1000", &GoogleManager::UnlockAchievement_4},
                                                                  {"1500", &GoogleManager::UnlockAchievement_5}}};
  for (std::size_t i = 0; i < unlocks.size(); ++i) {
    // The cast comes before the subtraction because i is unsigned and 0 - 2 would wrap. The
    // centres are -368, -184, 0, 184 and 368, so buttons 172 wide stand 12 apart.
    const float x = (static_cast<float>(i) - 2.0f) * 184.0f;
    // The number is used twice: in the first English caption, such as "10 stars", and as the
    // argument that the table row takes in any language.
    const std::string stars = unlocks[i].first;
    engine::Button& unlock =
        m.button("UnlockAchievement" + std::to_string(i + 1) + "Button", box,
                 fromTop(x, kAchievementsTop - 135.0f, {172.0f, 125.0f}), stars + " stars", colors::kSecondary,
                 call(games, unlocks[i].second), expp_rows::kAchievementStars, {stars});
    // One size for the row, small enough for the longest.
    if (engine::Label* caption = captionOf(unlock)) caption->setFontSize(34.0f);
  }
}

// The leaderboards: the client's screen of all of them, then one button for each board.
void buildBoards(MainMenuParts& m, GoogleManager& games, engine::Object& box) {
  heading(m, box, "LeaderboardsHeading", kBoardsTop, "Leaderboards", expp_rows::kLeaderboards, "LeaderboardsButton",
          call(games, &GoogleManager::ShowLeaderboardUI));
  using Operation = void (GoogleManager::*)();
  // These must keep the order of the table rows, since the caption is row kBoardTurnMode + i.
  // Moving a board here without moving its row would put a wrong name on its button.
  const std::array<std::pair<const char*, Operation>, 4> boards{
      {{"Turn mode", &GoogleManager::ShowLeaderboardUI_1},
       {"Real-time mode", &GoogleManager::ShowLeaderboardUI_2},
       {"Arcade", &GoogleManager::ShowLeaderboardUI_3},
       {"Multiplayer", &GoogleManager::ShowLeaderboardUI_4}}};
  for (std::size_t i = 0; i < boards.size(); ++i) {
    // Fills two columns row by row. For i = 3 the button goes right, to x = 225, and into the
    // second row, at -1040 - 265 = -1305.
    const float x = i % 2 == 0 ? -225.0f : 225.0f;
    const float top = kBoardsTop - (i < 2 ? 135.0f : 265.0f);
    m.button("Leaderboard" + std::to_string(i + 1) + "Button", box, fromTop(x, top, {430.0f, 120.0f}), boards[i].first,
             colors::kSecondary, call(games, boards[i].second), expp_rows::kBoardTurnMode + i);
  }
}

}  // namespace

// Puts the sections on one card and wires the panel to the menu component, whose GooglePannelExit
// closes it. GoogleManager is needed just while building, to bind handlers and receive its
// widgets.
void buildSignInPanel(MainMenuParts& m, GoogleManager& games) {
  engine::Runtime& runtime = m.runtime;
  engine::Object& settings = panel(runtime, "SignInPanel");
  engine::Object& box = card(runtime, "SignInCard", settings, {{0.5f, 0.5f}, {0.0f, -40.0f}, {980.0f, 1640.0f}});
  m.local.MainSettingsText = label(runtime, "MainSettingsText", box, fromTop(0.0f, -30.0f, {880.0f, 90.0f}), "Settings",
                                   68.0f, colors::kText, true);
  m.text(&label(runtime, "SignInTitle", box, fromTop(0.0f, -118.0f, {880.0f, 70.0f}), "Game services", 48.0f,
                colors::kPrimary, true),
         expp_rows::kGameServices);

  buildSignInGroups(m, games, box);
  buildPlayer(m, games, box);
  buildAchievements(m, games, box);
  buildBoards(m, games, box);

  m.button("ReviewsButton", box, {{0.5f, 0.0f}, {-225.0f, 40.0f}, {430.0f, 150.0f}}, "Rate", colors::kSecondary,
           call(m.manager, &MainManager::MoreGames), &MainLocal::ReviewsText);
  m.button("SignInCloseButton", box, {{0.5f, 0.0f}, {225.0f, 40.0f}, {430.0f, 150.0f}}, "CLOSE", colors::kPrimary,
           call(m.manager, &MainManager::GooglePannelExit), expp_rows::kClose);
  // Hidden only after the sections are in place. The menu component's reference, stored next, is
  // how the panel is reached later.
  settings.setActive(false);
  m.manager.GoogleObj = settings;
}
