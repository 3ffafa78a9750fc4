/*
 * Answers sign-in, achievement and leaderboard calls from state kept in this process. A call that
 * takes a completion handler does not run it: later() queues the answer with the frame it is due,
 * and beginFrame delivers it once the frame counter gets there. Sign-in changes the player's state
 * at that delivery, whereas an achievement report is stored at once and only its answer waits. The
 * screens need a signed-in player; screen_ records which one is open, and a tap or the back key
 * ends in closeOverlay. beginFrame has to run every frame, or no handler is ever called.
 */
#include "platform/online/local_game_services.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <random>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine {
namespace {

// Identifiers issued by the game-services console are letters and digits.
bool validId(const std::string& id) {
  // The lambda takes unsigned char because std::isalnum is undefined for negative values, which a
  // byte of 0x80 or more gives where char is signed.
  return !id.empty() && id.size() <= 64 &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string percentText(double percent) {
  char text[32];
  // %g drops trailing zeros and keeps six significant digits: 50.0 gives "50%", 33.3333333 gives
  // "33.3333%".
  std::snprintf(text, sizeof text, "%g%%", percent);
  return text;
}

std::string newIdToken() {
  std::random_device device;
  std::uniform_int_distribution<int> nibble(0, 15);
  std::string token;
  for (int i = 0; i < 64; ++i) token += "0123456789abcdef"[nibble(device)];
  return token;
}

}  // namespace

LocalGameServices& LocalGameServices::install(Runtime& runtime, Settings settings) {
  auto client = std::make_unique<LocalGameServices>(std::move(settings));
  // The reference is taken before the move empties the pointer. The object itself stays where it
  // is, so the addresses given to provide() and addSystem() hold for as long as the services own
  // the client.
  LocalGameServices& local = *client;
  runtime.services().own<GameServicesClient>(std::move(client));
  runtime.services().provide<GameServicesStatus>(&local);
  runtime.addSystem(&local);
  return local;
}

// store_ reads the folder from settings_, which is declared before it and so already built; the
// parameter has been moved from by then. The delay then goes through the setter for its lower
// bound.
LocalGameServices::LocalGameServices(Settings settings) : settings_(std::move(settings)), store_(settings_.dataDir) {
  setResultDelay(settings_.resultDelayFrames);
}

// Zero or a negative number of frames becomes 1.
void LocalGameServices::setResultDelay(int frames) { settings_.resultDelayFrames = std::max(1, frames); }

void LocalGameServices::initialize(const GameServicesConfig& config) {
  config_ = config;
  log::info(std::string("games: initialized") + (config.requestIdToken ? ", an ID token is requested" : ""));
}

void LocalGameServices::setDebugLog(bool on) {
  // Set before the line below, so switching the log off prints nothing.
  debugLog_ = on;
  debug("debug logging on");
}

void LocalGameServices::activate() {
  ++activations_;
  setActiveSocial(this);
  if (activations_ == 1)
    log::info("games: activated as the social service");
  else
    debug("activated again (" + std::to_string(activations_) + " times)");
}

void LocalGameServices::authenticate(ResultHandler done) {
  const std::uint64_t attempt = ++attempts_;
  // The outcome is fixed when the attempt is made, so a later setSignInOutcome leaves attempts
  // under way alone. With a delay of 3, an attempt made in frame 10 is answered in frame 13; a
  // second one made in frame 11 with a delay of 1 is answered before it, and the first then
  // decides.
  const SignInOutcome outcome = settings_.outcome;
  debug("sign-in " + std::to_string(attempt) + " asked, result in " + std::to_string(settings_.resultDelayFrames) +
        " frame(s)");
  later(settings_.resultDelayFrames, [this, outcome, attempt, done = std::move(done)] {
    const bool signedIn = settleSignIn(outcome, attempt);
    if (done) done(signedIn);
  });
}

bool LocalGameServices::settleSignIn(SignInOutcome outcome, std::uint64_t attempt) {
  debug("sign-in " + std::to_string(attempt) + " answered");
  if (outcome == SignInOutcome::Ok) {
    // The profile is loaded at the first success and kept through sign-outs, so the same player
    // comes back within a run even when no folder holds the identifier.
    if (!profile_) profile_ = loadProfile(settings_.dataDir, settings_.userName);
    signedIn_ = true;
    log::info("games: signed in as " + profile_->playerId +
              (profile_->userName.empty() ? " (no name)" : " (" + profile_->userName + ")"));
    if (config_.requestIdToken) {
      idToken_ = newIdToken();
      log::info("games: an ID token was issued");
    }
    return true;
  }
  log::info(outcome == SignInOutcome::Cancel ? "games: sign-in cancelled by the player"
                                             : "games: sign-in failed: the game services cannot be reached");
  // A failed or cancelled attempt also signs out a player whom an earlier attempt had signed in.
  signedIn_ = false;
  idToken_.clear();
  return false;
}

LocalUser LocalGameServices::localUser() const {
  if (!signedIn_ || !profile_) return {};
  return {true, profile_->playerId, profile_->userName};
}

void LocalGameServices::signOut() {
  if (signedIn_)
    log::info("games: signed out");
  else
    debug("sign-out while signed out");
  signedIn_ = false;
  idToken_.clear();
}

void LocalGameServices::reportProgress(const std::string& achievementId, double percent, ResultHandler done) {
  bool accepted = false;
  if (!signedIn_) {
    log::warning("games: achievement " + achievementId + " not reported: no player is signed in");
  } else if (!validId(achievementId)) {
    // Checked before the store is touched, so a malformed identifier never becomes an entry.
    log::warning("games: no achievement is called \"" + achievementId + "\"");
  } else if (!std::isfinite(percent)) {
    log::warning("games: achievement " + achievementId + " not reported: the progress is not a number");
  } else {
    // Only a report that reached the disk is answered as accepted, as a server's would be once stored.
    accepted = store_.record(achievementId, percent);
    // at() throws for an unknown key, so record() must leave an entry behind even when it could
    // not save it.
    const AchievementStore::Entry& entry = store_.entries().at(achievementId);
    const std::string standing = "achievement " + achievementId + " reported at " + percentText(percent) + ", now " +
                                 (entry.unlocked ? "unlocked" : percentText(entry.progress));
    if (accepted)
      log::info("games: " + standing);
    else
      log::warning("games: " + standing +
                   " for this run only: it was not saved, and the report is answered as refused");
  }
  reports_.push_back({achievementId, percent, accepted});
  // Refusals take the same path as successes, and the answer comes one frame later whatever delay
  // is set for sign-in.
  later(1, [accepted, done = std::move(done)] {
    if (done) done(accepted);
  });
}

void LocalGameServices::showAchievementsUI() { show({OverlayScreen::Kind::Achievements, {}}); }

void LocalGameServices::showLeaderboardUI() { show({OverlayScreen::Kind::Leaderboards, {}}); }

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
  const auto& boards = texts_.leaderboardList;
  // With no leaderboards listed there is nothing to check against, and every identifier is let
  // through.
  if (!boards.empty() &&
      std::none_of(boards.begin(), boards.end(), [&](const auto& board) { return board.id == leaderboardId; })) {
    log::warning("games: no leaderboard is called \"" + leaderboardId + "\"");
    return;
  }
  show({OverlayScreen::Kind::Leaderboard, leaderboardId});
}

void LocalGameServices::setScreenTexts(ScreenTexts texts) {
  texts_ = std::move(texts);
  debug("screen texts set: " + std::to_string(texts_.achievementList.size()) + " achievements, " +
        std::to_string(texts_.leaderboardList.size()) + " leaderboards");
}

void LocalGameServices::show(OverlayScreen screen) {
  Runtime* runtime = Runtime::current();
  if (!signedIn_) {
    log::warning("games: the " + screen.name() + " screen needs a signed-in player");
    return;
  }
  if (!runtime) return;
  overlay_.show(*runtime, screen, texts_, achievements(), [this] { closeOverlay(); });
  log::info("games: showing " + screen.name());
  // Moved last, since the lines above still read the screen.
  screen_ = std::move(screen);
}

void LocalGameServices::closeOverlay() {
  // Makes a second close harmless, for instance a tap and the back key in one frame.
  if (!screen_) return;
  if (Runtime* runtime = Runtime::current()) overlay_.close(*runtime);
  log::info("games: closed " + screen_->name());
  screen_.reset();
}

void LocalGameServices::beginFrame(InputState& input) {
  ++frame_;
  const auto notYet =
      std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due <= frame_; });
  // Due answers leave pending_ before any of them runs, because a handler may make a new request,
  // and that push_back could reallocate the list under the loop.
  std::vector<Pending> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(notYet));
  pending_.erase(pending_.begin(), notYet);
  std::sort(due.begin(), due.end(),
            [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (Pending& p : due) p.deliver();

  // The back key belongs to the screen on top of the game.
  if (!screen_) return;
  // Read before the key is withheld. The key is withheld in each frame the screen is open, not
  // just on release, so the game misses the press as well.
  const bool released = input.keyUp(Key::Escape);
  input.withholdKey(Key::Escape);
  if (released) closeOverlay();
}

std::map<std::string, bool> LocalGameServices::achievements() const {
  std::map<std::string, bool> out;
  for (const auto& entry : texts_.achievementList) out[entry.id] = false;
  // Stored entries overwrite the listed defaults and add identifiers the list lacks: with a and b
  // listed and b and c stored as unlocked, the result is a locked, b and c unlocked.
  for (const auto& [id, entry] : store_.entries()) out[id] = entry.unlocked;
  return out;
}

std::optional<std::string> LocalGameServices::overlay() const {
  if (!screen_) return std::nullopt;
  return screen_->name();
}

void LocalGameServices::later(int frames, std::function<void()> deliver) {
  // The growing number keeps answers due in the same frame in the order they were asked for.
  pending_.push_back({frame_ + frames, ++requests_, std::move(deliver)});
}

void LocalGameServices::debug(const std::string& line) const {
  if (debugLog_) log::info("games debug: " + line);
}

GameServicesClient& gameServices() {
  Runtime& current = runtime();
  if (auto* existing = current.services().find<GameServicesClient>()) return *existing;
  // The services own the client made here, so the next call finds it above. Default settings give
  // it no data folder.
  return LocalGameServices::install(current, {});
}

}  // namespace engine
