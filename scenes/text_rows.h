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
inline constexpr std::size_t kHelpPageTitle1 = 70;  // then the second and third page
inline constexpr std::size_t kPageCounter = 73;
inline constexpr std::size_t kGameServices = 74;
inline constexpr std::size_t kSignInPrompt = 75;
inline constexpr std::size_t kGames = 86;
inline constexpr std::size_t kGamesTitle = 87;
inline constexpr std::size_t kModeFlight = 88;
inline constexpr std::size_t kModeThrow = 89;
inline constexpr std::size_t kBack = 90;
}  // namespace expp_rows

namespace localgameplay_rows {
inline constexpr std::size_t kRestart = 7;
inline constexpr std::size_t kGameOver = 13;
inline constexpr std::size_t kRetry = 14;
inline constexpr std::size_t kPaused = 40;
inline constexpr std::size_t kCancel = 42;
inline constexpr std::size_t kMenu = 48;
inline constexpr std::size_t kHelpPageTitle1 = 49;  // then the second and third page
inline constexpr std::size_t kPageCounter = 52;
inline constexpr std::size_t kGetReady = 55;
inline constexpr std::size_t kFlightHint = 56;
inline constexpr std::size_t kBack = 61;
}  // namespace localgameplay_rows
