/*
 * Names rows of two text tables as compile-time constants, one namespace to a table, so that scene
 * code can tie a label to a row without bare numbers. A number has meaning only together with its
 * table: kBack is 90 in one namespace and 61 in the other. The throw HUD shows the pairing,
 * setting its table name to "localgameplay" and taking its rows from localgameplay_rows. All are
 * plain std::size_t, so the caller has to keep table and namespace in step.
 */
#pragma once

#include <cstddef>

// Rows of the text tables for the texts that the two fillings leave to the scenes' own labels
// (tools/texts/README.md lists every row).
namespace expp_rows {
inline constexpr std::size_t kSettings = 11;
inline constexpr std::size_t kHelp = 12;
inline constexpr std::size_t kTagline = 60;
inline constexpr std::size_t kExit = 61;
inline constexpr std::size_t kQuit = 62;
inline constexpr std::size_t kKeepPlaying = 63;
inline constexpr std::size_t kYes = 64;
inline constexpr std::size_t kNo = 65;
inline constexpr std::size_t kClose = 68;
inline constexpr std::size_t kHelpTitle = 69;
// Page n, counted from zero, is kHelpPageTitle1 + n, so rows 70 to 72 are taken.
inline constexpr std::size_t kHelpPageTitle1 = 70;  // then the second and third page
inline constexpr std::size_t kPageCounter = 73;
inline constexpr std::size_t kGameServices = 74;
inline constexpr std::size_t kSignInPrompt = 75;
inline constexpr std::size_t kSignIn = 76;
inline constexpr std::size_t kSignOut = 77;
inline constexpr std::size_t kNotSignedIn = 79;
inline constexpr std::size_t kAchievements = 80;
inline constexpr std::size_t kLeaderboards = 81;
inline constexpr std::size_t kShare = 82;
inline constexpr std::size_t kMoreGames = 83;
inline constexpr std::size_t kFollowUs = 84;
inline constexpr std::size_t kAchievementStars = 100;  // {0}: the number of stars
// The offsets 0 to 3 pick a mode: arcade is 101 + 2 = 103.
inline constexpr std::size_t kBoardTurnMode = 101;     // then real-time, arcade and multiplayer
inline constexpr std::size_t kUnlocked = 105;
inline constexpr std::size_t kLocked = 106;
inline constexpr std::size_t kNoScores = 107;
inline constexpr std::size_t kTapToClose = 108;
inline constexpr std::size_t kPlayerCaption = 109;
inline constexpr std::size_t kScoreField = 110;
inline constexpr std::size_t kSignedInPrompt = 111;
inline constexpr std::size_t kViewAll = 112;
// The numbers step back here; only the values matter, not the order of the declarations.
inline constexpr std::size_t kGames = 86;
inline constexpr std::size_t kGamesTitle = 87;
inline constexpr std::size_t kModeFlight = 88;
inline constexpr std::size_t kModeThrow = 89;
inline constexpr std::size_t kBack = 90;
}  // namespace expp_rows

namespace localgameplay_rows {
// Serves both the counter in the throw HUD's top row and the caption on its game-over panel.
inline constexpr std::size_t kScore = 2;
inline constexpr std::size_t kMainMenu = 6;
inline constexpr std::size_t kRestart = 7;
inline constexpr std::size_t kContinue = 8;
inline constexpr std::size_t kGameOver = 13;
inline constexpr std::size_t kRetry = 14;
inline constexpr std::size_t kBest = 35;
inline constexpr std::size_t kPaused = 40;
inline constexpr std::size_t kCancel = 42;
inline constexpr std::size_t kMenu = 48;
// Here the three pages are rows 49 to 51, not the 70 to 72 of the same name above.
inline constexpr std::size_t kHelpPageTitle1 = 49;  // then the second and third page
inline constexpr std::size_t kPageCounter = 52;
inline constexpr std::size_t kGetReady = 55;
inline constexpr std::size_t kFlightHint = 56;
inline constexpr std::size_t kThrowHint = 57;
inline constexpr std::size_t kTime = 58;
inline constexpr std::size_t kBack = 61;
}  // namespace localgameplay_rows
