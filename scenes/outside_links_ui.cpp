#include "platform/core/runtime.h"
#include "scenes/main_menu_parts.h"
#include "scenes/text_rows.h"
#include "services/android_share.h"
#include "shell/main_manager.h"

using namespace ui_kit;

// Between the play button and the bottom row: share, the social page and the maker's other
// games; along the foot of the screen, the two legal pages as quiet links.
void buildOutsideLinks(MainMenuParts& m, engine::Object& screen, AndroidShare& share) {
  const auto social = [](float x) { return Place{{0.5f, 0.0f}, {x, 430.0f}, {310.0f, 120.0f}}; };
  m.button("ShareButton", screen, social(-330.0f), "Share", colors::kSecondary, call(share, &AndroidShare::Share),
           expp_rows::kShare);
  m.button("FacebookButton", screen, social(0.0f), "Follow us", colors::kSecondary,
           call(m.manager, &MainManager::FacebookWebSite), expp_rows::kFollowUs);
  m.button("MoreGamesButton", screen, social(330.0f), "More games", colors::kSecondary,
           call(m.manager, &MainManager::MoreGames), expp_rows::kMoreGames);

  const auto legal = [](float x) { return Place{{0.5f, 0.0f}, {x, 20.0f}, {440.0f, 120.0f}}; };
  m.button("PrivacyButton", screen, legal(-235.0f), "Privacy policy", colors::kCard,
           call(m.manager, &MainManager::Privacybutton), &MainLocal::privacypolicyText);
  m.button("TermsButton", screen, legal(235.0f), "Terms of service", colors::kCard,
           call(m.manager, &MainManager::Servicebutton), &MainLocal::TermsofservicesText);
}
