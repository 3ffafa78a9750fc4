/*
 * Routes social calls to whichever service the current runtime has registered, with a fallback
 * object that logs and drops requests. A client registers itself through setActiveSocial, and
 * social looks it up afresh on each call, so callers see a change of service or runtime at their
 * next call.
 */
#include "platform/online/social_platform.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine {
namespace {

// What the platform answers before any client was activated.
class NoSocialService final : public SocialPlatform {
 public:
  void authenticate(ResultHandler) override { dropped("sign-in"); }
  LocalUser localUser() const override { return {}; }
  void reportProgress(const std::string& achievementId, double, ResultHandler) override {
    dropped("the report for " + achievementId);
  }
  void showAchievementsUI() override { dropped("the achievements screen"); }
  void showLeaderboardUI() override { dropped("the leaderboards screen"); }

 private:
  static void dropped(const std::string& what) {
    log::warning("social: no service is active; " + what + " is dropped");
  }
};

}  // namespace

SocialPlatform& social() {
  // Shared by all runtimes, which works because it holds no state.
  static NoSocialService none;
  Runtime* runtime = Runtime::current();
  if (!runtime) return none;
  SocialPlatform* active = runtime->services().find<SocialPlatform>();
  return active ? *active : none;
}

// Unlike social, this goes through runtime() and has no fallback for a missing one.
void setActiveSocial(SocialPlatform* service) { runtime().services().provide<SocialPlatform>(service); }

}  // namespace engine
