/*
 * Holds the identifiers that GoogleManager passes to the game services, as compile-time constants
 * that need no instance.
 */
#pragma once

// The game's achievements and leaderboards as the game-services console registered them.
class GPGSIds {
 public:
  // The service matches these strings exactly, so an edited character still compiles but no longer
  // names the same entry.
  static constexpr const char* achievement_star10 = "CgkIk5pZ9rEAIQAQ";
  static constexpr const char* achievement_star100 = "CgkIk5pZ9rEAIQAg";
  static constexpr const char* achievement_star500 = "CgkIk5pZ9rEAIQAw";
  static constexpr const char* achievement_star1000 = "CgkIk5pZ9rEAIQBA";
  static constexpr const char* achievement_star1500 = "CgkIk5pZ9rEAIQBQ";
  // Leaderboard and achievement ids share one type, so the compiler cannot catch a mix-up.
  static constexpr const char* leaderboard_turn_mode_ranking = "CgkIk5pZ9rEAIQBg";
  static constexpr const char* leaderboard_realtime_mode_ranking = "CgkIk5pZ9rEAIQBw";
  static constexpr const char* leaderboard_arcade_rangking = "CgkIk5pZ9rEAIQCA";
  static constexpr const char* leaderboard_multiplayer_ranking = "CgkIk5pZ9rEAIQCQ";
};
