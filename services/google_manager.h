#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets.h"

// The sign-in panel's side of the game services: signs in on the first frame and from the panel's
// button, shows the result on the status label and by showing the sign-in or the sign-out group,
// signs out; and the buttons' achievement and leaderboard operations.
class GoogleManager : public engine::Component {
 public:
  engine::Ref<engine::Label> LogText;
  engine::Ref<engine::TextInput> ScoreInput;
  engine::ObjectRef GoogleLogins;
  engine::ObjectRef GoogleLogouts;

  void start() override;

  void Login();
  void LogOut();

  void ShowAchievementUI();
  void UnlockAchievement_1();
  void UnlockAchievement_2();
  void UnlockAchievement_3();
  void UnlockAchievement_4();
  void UnlockAchievement_5();
  void ShowLeaderboardUI();
  void ShowLeaderboardUI_1();
  void ShowLeaderboardUI_2();
  void ShowLeaderboardUI_3();
  void ShowLeaderboardUI_4();

 private:
  void showSignIn(bool success);
  void showGroups(bool signedIn);
};
