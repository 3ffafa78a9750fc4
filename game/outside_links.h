#pragma once

// The outside pages the main menu links to; the shared link is the developer page's.
namespace outside_links {

inline constexpr const char* kSocialPage = "https://www.facebook.com/ringfallgame";
inline constexpr const char* kPrivacyPolicy = "https://ringfall-game.com/privacy.html";
inline constexpr const char* kTermsOfService = "https://ringfall-game.com/terms.html";
// The application store's address is the publisher's to set for a release; until then the host is a
// reserved name (RFC 2606) that reaches nobody. The path and the developer number are the game's.
inline constexpr const char* kDeveloperPage = "https://store.example/store/apps/dev?id=5923418070261953304";

}  // namespace outside_links
