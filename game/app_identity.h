#pragma once

// Who the game is to the platform: the package name that launches it and that the stores know.
namespace app_identity {

inline constexpr const char* kApplicationId = "com.ringfall.game";

}  // namespace app_identity
