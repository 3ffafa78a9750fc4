/*
 * Runs sign-in and the panel that reflects it: start() activates the client and calls Login(),
 * whose result reaches showSignIn(), which writes the status label and switches the groups through
 * showGroups(). LogOut() ends in the same switch without waiting for a result. The achievement and
 * leaderboard methods stand apart from this path and hand over to the services directly.
 */
#include "services/google_manager.h"

#include <string>

#include "platform/online/game_services.h"
#include "services/gpgs_ids.h"

namespace {

// An empty reference is skipped, so either group may be absent without affecting the other.
void setShown(const engine::ObjectRef& group, bool shown) {
  if (engine::Object* o = group.get()) o->setActive(shown);
}

// The report's result changes nothing in the game.
void unlock(const char* achievement) {
  // Progress is a percentage, so 100.0 reports the achievement as complete in one step.
  engine::social().reportProgress(achievement, 100.0, [](bool) {});
}

}  // namespace

void GoogleManager::start() {
  engine::GameServicesClient& client = engine::gameServices();
  client.setDebugLog(true);
  // The client is activated before Login() asks it to authenticate; keep this order.
  client.activate();
  Login();
}

void GoogleManager::Login() {
  // A result that arrives after the menu went away has nothing left to show.
  engine::social().authenticate([self = engine::Ref<GoogleManager>(*this)](bool success) {
    if (GoogleManager* manager = self.get()) manager->showSignIn(success);
  });
}

void GoogleManager::LogOut() {
  engine::gameServices().signOut();
  if (engine::Label* label = LogText.get()) label->setText("Google Logout");
  showGroups(false);
}

void GoogleManager::showSignIn(bool success) {
  if (engine::Label* label = LogText.get()) {
    if (success) {
      // The user is read only after a success; the label then shows the id on one line and the
      // name on the next.
      const engine::LocalUser user = engine::social().localUser();
      label->setText(user.id + " \n " + user.userName);
    } else {
      label->setText("Google login False");
    }
  }
  showGroups(success);
}

// The two groups always get opposite states: signed in hides GoogleLogins and shows GoogleLogouts.
void GoogleManager::showGroups(bool signedIn) {
  setShown(GoogleLogins, !signedIn);
  setShown(GoogleLogouts, signedIn);
}

void GoogleManager::ShowAchievementUI() { engine::social().showAchievementsUI(); }

// These five methods check no score; the caller decides when an achievement is due.
void GoogleManager::UnlockAchievement_1() { unlock(GPGSIds::achievement_star10); }
void GoogleManager::UnlockAchievement_2() { unlock(GPGSIds::achievement_star100); }
void GoogleManager::UnlockAchievement_3() { unlock(GPGSIds::achievement_star500); }
void GoogleManager::UnlockAchievement_4() { unlock(GPGSIds::achievement_star1000); }
void GoogleManager::UnlockAchievement_5() { unlock(GPGSIds::achievement_star1500); }

// Names no board, unlike the numbered variants, which each open one through the client.
void GoogleManager::ShowLeaderboardUI() { engine::social().showLeaderboardUI(); }

void GoogleManager::ShowLeaderboardUI_1() {
  engine::gameServices().showLeaderboard(GPGSIds::leaderboard_turn_mode_ranking);
}
void GoogleManager::ShowLeaderboardUI_2() {
  engine::gameServices().showLeaderboard(GPGSIds::leaderboard_realtime_mode_ranking);
}
void GoogleManager::ShowLeaderboardUI_3() {
  engine::gameServices().showLeaderboard(GPGSIds::leaderboard_arcade_rangking);
}
void GoogleManager::ShowLeaderboardUI_4() {
  engine::gameServices().showLeaderboard(GPGSIds::leaderboard_multiplayer_ranking);
}
