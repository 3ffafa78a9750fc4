#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/system.h"
#include "platform/online/achievement_store.h"
#include "platform/online/game_services.h"
#include "platform/online/game_services_status.h"
#include "platform/online/games_overlay.h"
#include "platform/online/local_profile.h"

namespace engine {

class Runtime;

// How a sign-in attempt ends: the player signs in, the services cannot be reached, or the player
// closes the account screen.
enum class SignInOutcome { Ok, Fail, Cancel };

// A game-services client that reaches no server and behaves like one that does. Sign-in signs in
// a local profile (loadProfile) with the outcome set for it, its result delivered a number of
// frames later, so that attempts can overlap; every result, the last one to arrive deciding,
// leaves the player signed in or out. Achievement reports of a signed-in player are kept in the
// data folder (AchievementStore); reports made while signed out are refused, and so are those
// that could not be saved (they still count for this run). Its screens are
// drawn over the game (GamesOverlay) and close on a tap or on the back key, which the game then
// does not see. Every completion handler runs at the start of a later frame (beginFrame), never
// inside the call that started it. An ID token asked for is issued at sign-in and held in memory
// only: it is never logged nor written.
class LocalGameServices final : public GameServicesClient, public GameServicesStatus, public System {
 public:
  FramePlace place() const override { return frame::kServiceResults; }
  std::string_view name() const override { return "LocalGameServices"; }
  struct Settings {
    SignInOutcome outcome = SignInOutcome::Ok;
    // Frames from a request to its result; at least 1.
    int resultDelayFrames = 1;
    // Where the profile and the achievements are kept; none: nowhere, they last for the run.
    std::optional<std::filesystem::path> dataDir;
    // The player's name; none: the machine user's.
    std::optional<std::string> userName;
  };

  // A client owned by the runtime's services as its game-services client, also offered there as
  // its status, put into its frame after the UI's input (so it sees the frame's input once
  // written).
  static LocalGameServices& install(Runtime& runtime, Settings settings);

  explicit LocalGameServices(Settings settings);

  void initialize(const GameServicesConfig& config) override;
  void setDebugLog(bool on) override;
  void activate() override;
  void authenticate(ResultHandler done) override;
  LocalUser localUser() const override;
  void signOut() override;
  void reportProgress(const std::string& achievementId, double percent, ResultHandler done) override;
  void showAchievementsUI() override;
  void showLeaderboardUI() override;
  void showLeaderboard(const std::string& leaderboardId) override;
  void setScreenTexts(ScreenTexts texts) override;

  void beginFrame(InputState& input) override;

  // For the attempts made from now on.
  void setSignInOutcome(SignInOutcome outcome) { settings_.outcome = outcome; }
  void setResultDelay(int frames);

  struct Report {
    std::string id;
    double percent = 0.0;
    bool accepted = false;  // what the completion handler was told
  };
  // Every report received, in order.
  const std::vector<Report>& reports() const { return reports_; }
  bool signedIn() const override { return signedIn_; }
  // Each achievement that the screens list or the store holds, and whether it is unlocked.
  std::map<std::string, bool> achievements() const override;
  // The name of the screen shown over the game (OverlayScreen::name), or nothing.
  std::optional<std::string> overlay() const override;
  const GameServicesConfig& config() const { return config_; }
  int activations() const { return activations_; }
  bool debugLog() const { return debugLog_; }
  // What a real client would hand the game's server on request; empty without one.
  const std::string& idToken() const { return idToken_; }

 private:
  struct Pending {
    std::int64_t due;
    std::uint64_t order;
    std::function<void()> deliver;
  };
  void later(int frames, std::function<void()> deliver);
  bool settleSignIn(SignInOutcome outcome, std::uint64_t attempt);
  void show(OverlayScreen screen);
  void closeOverlay();
  void debug(const std::string& line) const;

  Settings settings_;
  GameServicesConfig config_;
  bool debugLog_ = false;
  int activations_ = 0;
  bool signedIn_ = false;
  std::optional<LocalProfile> profile_;
  std::string idToken_;
  AchievementStore store_;
  std::vector<Report> reports_;
  ScreenTexts texts_;
  GamesOverlay overlay_;
  std::optional<OverlayScreen> screen_;
  std::vector<Pending> pending_;
  std::int64_t frame_ = 0;
  std::uint64_t requests_ = 0;
  std::uint64_t attempts_ = 0;
};

}  // namespace engine
