#pragma once

// The outside pages the main menu links to; the shared link is the developer page's. Their hosts
// are the publisher's to set for a release; until then they are reserved names (RFC 2606) that
// reach nobody. The paths, the page names and the developer number are the game's.
namespace outside_links {

inline constexpr const char* kSocialPage = "https://social.example/ringfallgame";
inline constexpr const char* kPrivacyPolicy = "https://ringfall.example/privacy.html";
inline constexpr const char* kTermsOfService = "https://ringfall.example/terms.html";
inline constexpr const char* kDeveloperPage = "https://store.example/store/apps/dev?id=5923418070261953304";

}  // namespace outside_links
