#pragma once

// The ad units of the two banner slots, as the ad service issues them: "ca-app-pub-", the
// 16-digit publisher number, "/", the 10-digit unit number. These are test units that no ad
// service fills; a store build replaces them with the issued ones.
namespace ad_units {

inline constexpr const char* kTopBanner = "ca-app-pub-0000000000000000/1000000001";
inline constexpr const char* kMiddleBanner = "ca-app-pub-0000000000000000/1000000002";

}  // namespace ad_units
