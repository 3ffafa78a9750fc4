/*
 * Drives the local game-services client through whole frames of a real runtime and checks its
 * answers, screens, player identifier and files. A call such as authenticate or reportProgress
 * only makes a request, and its handler runs while a later frame is stepped, so the tests call,
 * step with run() and then look. Reports, screens and the ID token depend on a finished sign-in,
 * so most tests sign in and step a frame first. Tests about files hand the client a temporary
 * folder and read it back through a new store, a new client or as raw bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/online/local_game_services.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::LocalGameServices;
using engine::SignInOutcome;

constexpr float kFrame = 1.0f / 60.0f;

// The delay counts frames: with the default of 1, a single run(runtime, 1) after a call is enough
// for its answer to arrive. A folder is given only where a test looks at files or needs something
// to outlive its runtime.
LocalGameServices::Settings settingsWith(int delay = 1, std::optional<std::filesystem::path> dir = std::nullopt) {
  LocalGameServices::Settings settings;
  settings.resultDelayFrames = delay;
  settings.dataDir = std::move(dir);
  settings.userName = "Mina";
  return settings;
}

// Writes down each frame's update, so that a handler's place in the frame shows.
class FrameLog : public engine::Component {
 public:
  // Not owned, and it must be set before the first frame, since update() uses it unchecked.
  std::vector<std::string>* events = nullptr;
  int frame = 0;
  void update() override { events->push_back("update " + std::to_string(++frame)); }
};

void run(engine::Runtime& runtime, int frames) {
  for (int i = 0; i < frames; ++i) runtime.runFrame(kFrame);
}

// With a delay of 3, the sign-in asked for after frame 1 is expected at the start of frame 4, and
// the report made inside its handler at the start of frame 5. Both stand before that frame's
// "update" line, which shows that handlers run ahead of the components.
TEST(LocalClient, HandlersRunAtTheStartOfALaterFrameNeverInsideTheCall) {
  for (const int delay : {1, 3}) {
    SCOPED_TRACE(delay);
    engine::Runtime runtime;
    auto& client = LocalGameServices::install(runtime, settingsWith(delay));
    std::vector<std::string> events;
    runtime.createObject("log").addComponent<FrameLog>().events = &events;
    run(runtime, 1);

    client.authenticate([&](bool ok) {
      events.push_back(ok ? "signed in" : "refused");
      // A request made inside a handler is answered on a later frame too.
      client.reportProgress("CgkIk5pZ9rEAIQAQ", 100.0, [&](bool done) { events.push_back(done ? "reported" : "no"); });
      events.push_back("handler done");
    });
    // Still only the first frame's line: the handler did not run inside the call.
    EXPECT_EQ(events, std::vector<std::string>{"update 1"});
    // The delay brings the sign-in's answer; the extra frame brings the answer to the report made
    // inside it.
    run(runtime, delay + 1);

    std::vector<std::string> expected{"update 1"};
    for (int frame = 2; frame <= delay + 2; ++frame) {
      if (frame == delay + 1) expected.insert(expected.end(), {"signed in", "handler done"});
      if (frame == delay + 2) expected.push_back("reported");
      expected.push_back("update " + std::to_string(frame));
    }
    EXPECT_EQ(events, expected);
  }
}

// Accepted and unlocked are separate: 40 percent is accepted and stored but unlocks nothing, while
// 250 counts as a full report. A refused report must leave no entry under its identifier.
TEST(LocalClient, ReportsCountOnlyFromASignedInPlayer) {
  struct Case {
    const char* what;
    bool signIn;
    std::string id;
    double percent;
    bool accepted;
    bool unlocked;
  };
  const Case cases[] = {
      {"signed out", false, "CgkIk5pZ9rEAIQAQ", 100.0, false, false},
      {"a full report", true, "CgkIk5pZ9rEAIQAQ", 100.0, true, true},
      {"past 100", true, "CgkIk5pZ9rEAIQAQ", 250.0, true, true},
      {"part of the way", true, "CgkIk5pZ9rEAIQAQ", 40.0, true, false},
      {"not a number", true, "CgkIk5pZ9rEAIQAQ", std::numeric_limits<double>::quiet_NaN(), false, false},
      {"no such identifier", true, "Cgk I/../\xff", 100.0, false, false},
      {"an empty identifier", true, "", 100.0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Runtime runtime;
    auto& client = LocalGameServices::install(runtime, settingsWith());
    // The answer itself is not needed here, so the handler is empty. The frame below must still
    // pass before the report, or the player would count as signed out.
    if (c.signIn) client.authenticate({});
    run(runtime, 1);
    // Starts as the opposite of what is expected, so a handler that is not called cannot pass by
    // luck.
    bool answered = false, result = !c.accepted;
    client.reportProgress(c.id, c.percent, [&](bool ok) {
      answered = true;
      result = ok;
    });
    run(runtime, 1);
    EXPECT_TRUE(answered);
    EXPECT_EQ(result, c.accepted);
    // Refused reports are listed too, so there is one entry in every case.
    ASSERT_EQ(client.reports().size(), 1u);
    EXPECT_EQ(client.reports()[0].accepted, c.accepted);
    const auto achievements = client.achievements();
    // The contains check comes first because at() needs the entry to exist, and a refused
    // identifier has none.
    EXPECT_EQ(achievements.contains(c.id) && achievements.at(c.id), c.unlocked);
    EXPECT_EQ(achievements.contains(c.id), c.accepted);
  }
}

TEST(LocalClient, AReportThatCouldNotBeSavedIsAnsweredAsRefusedAndLoggedSo) {
  testing_support::TempDir dir;
  engine::Runtime runtime;
  auto& client = LocalGameServices::install(runtime, settingsWith(1, dir.path()));
  client.authenticate({});
  run(runtime, 1);
  // A folder with something in it where the store's file goes: its save cannot replace it.
  const auto file = dir.path() / engine::AchievementStore::kFileName;
  // Made only after the sign-in: a store that finds a folder under its file's name when it opens
  // moves it aside, and then the save would succeed.
  std::filesystem::create_directories(file / "blocker");

  // An empty result means that no answer came within a frame, which differs from an answer of
  // false. The handler writes to a local, so the frame has to be stepped before the return.
  const auto report = [&](double percent) {
    std::optional<bool> answer;
    client.reportProgress("CgkIk5pZ9rEAIQAQ", percent, [&](bool ok) { answer = ok; });
    run(runtime, 1);
    return answer;
  };
  testing_support::LogCapture log;
  EXPECT_EQ(report(100.0), std::optional<bool>(false));
  EXPECT_FALSE(client.reports().back().accepted);
  EXPECT_TRUE(log.contains("not saved")) << log.lines().front();
  EXPECT_TRUE(client.achievements().at("CgkIk5pZ9rEAIQAQ")) << "it still counts for this run";

  // The achievement is already unlocked in memory, yet the same report must be saved now that the
  // way is free. The fresh store below reads the file, not this client's memory.
  std::filesystem::remove_all(file);
  EXPECT_EQ(report(100.0), std::optional<bool>(true));
  EXPECT_TRUE(engine::AchievementStore(dir.path()).entries().at("CgkIk5pZ9rEAIQAQ").unlocked);
}

TEST(LocalClient, ItsScreensNeedASignedInPlayer) {
  engine::Runtime runtime;
  auto& client = LocalGameServices::install(runtime, settingsWith());
  testing_support::LogCapture log;
  client.showAchievementsUI();
  EXPECT_FALSE(client.overlay());
  EXPECT_TRUE(log.contains("needs a signed-in player"));
  client.authenticate({});
  run(runtime, 1);
  client.showLeaderboard("CgkIk5pZ9rEAIQBg");
  EXPECT_EQ(client.overlay().value_or("none"), "leaderboard CgkIk5pZ9rEAIQBg");
}

// Joins the contents and names of all regular files below the folder, so that one search covers
// both.
std::string everythingIn(const std::filesystem::path& dir) {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    all += entry.path().filename().string();
  }
  return all;
}

TEST(LocalClient, TheIdTokenIsNeitherLoggedNorWritten) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  engine::Runtime runtime;
  auto& client = LocalGameServices::install(runtime, settingsWith(1, dir.path()));
  client.initialize(engine::GameServicesConfig::Builder().requestIdToken().build());
  client.setDebugLog(true);
  client.activate();
  client.authenticate({});
  run(runtime, 1);
  client.reportProgress("CgkIk5pZ9rEAIQAQ", 100.0, {});
  run(runtime, 1);

  const std::string token = client.idToken();
  // An empty token would be "found" at the start of any text, so the searches below mean something
  // only for a long one.
  ASSERT_GE(token.size(), 32u);
  for (const auto& line : log.lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
  EXPECT_EQ(everythingIn(dir.path()).find(token), std::string::npos);
  // The log does speak of the token, so the search above did not run over silence.
  EXPECT_TRUE(log.contains("ID token"));

  client.signOut();
  EXPECT_TRUE(client.idToken().empty());
  client.authenticate({});
  run(runtime, 1);
  EXPECT_NE(client.idToken(), token) << "a new sign-in, a new token";

  // This client is signed in without a configuration that asks for a token.
  engine::Runtime other;
  auto& plain = LocalGameServices::install(other, settingsWith());
  plain.authenticate({});
  run(other, 1);
  EXPECT_TRUE(plain.signedIn());
  EXPECT_TRUE(plain.idToken().empty()) << "none was asked for";
}

TEST(LocalClient, ThePlayerIdentifierIsMadeOnceAndKept) {
  testing_support::TempDir dir, otherDir;
  // Each call is a fresh start with its own runtime and client, both gone on return, so an
  // identifier that comes back the same was read from the folder.
  const auto signedInId = [](std::optional<std::filesystem::path> folder) {
    engine::Runtime runtime;
    auto& client = LocalGameServices::install(runtime, settingsWith(1, std::move(folder)));
    client.authenticate({});
    run(runtime, 1);
    return client.localUser().id;
  };
  const std::string first = signedInId(dir.path());
  EXPECT_TRUE(std::regex_match(first, std::regex("g[0-9]{20}"))) << first;
  EXPECT_EQ(signedInId(dir.path()), first);
  // Both folders use the same user name, so the identifier does not follow from the name.
  EXPECT_NE(signedInId(otherDir.path()), first);

  // A damaged file is kept aside and a new player made; so is one that names two players.
  const std::string damaged[] = {"{\"player_id\": 7", "{\"player_id\": \"" + first + "\", \"player_id\": \"g1\"}"};
  int aside = 0;
  // The second text holds the old, well-formed identifier as well, and still it must not be taken
  // over.
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    // Opening the file empties it, and the unnamed stream closes at the end of the statement, so
    // the whole text is in place before the client starts.
    std::ofstream(dir.path() / engine::LocalProfile::kFileName) << text;
    testing_support::LogCapture log;
    const std::string fresh = signedInId(dir.path());
    EXPECT_NE(fresh, first);
    EXPECT_TRUE(log.contains("cannot be read"));
    EXPECT_EQ(signedInId(dir.path()), fresh);
    // Every round counts all files set aside so far: one after the first text, two after the
    // second.
    aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      aside += entry.path().filename().string().starts_with(std::string(engine::LocalProfile::kFileName) + ".corrupt-");
  }
  EXPECT_EQ(aside, 2);
}

}  // namespace
