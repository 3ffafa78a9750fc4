#pragma once

// The outside pages the main menu links to; the shared link is the developer page's.
namespace outside_links {

inline constexpr const char* kSocialPage = "https://www.facebook.com/ringfallgame";
inline constexpr const char* kPrivacyPolicy = "https://ringfall-game.com/privacy.html";
inline constexpr const char* kTermsOfService = "https://ringfall-game.com/terms.html";
inline constexpr const char* kDeveloperPage = "https://play.google.com/store/apps/dev?id=5923418070261953304";

}  // namespace outside_links
