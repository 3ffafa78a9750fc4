/*
 * Checks the form of the outside addresses, and that a click on each button of the table opens
 * exactly its own one. Every button gets a fresh game, so the list of opened addresses holds that
 * click's result alone. The captured log then tells the order: a line the button writes must stand
 * before the line of the opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "game/outside_links.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/log_capture.h"

namespace {

TEST(OutsideLinks, TheAddressesHaveTheirForms) {
  struct Case {
    const char* address;
    const char* form;
  };
  const Case cases[] = {
      {outside_links::kSocialPage, R"(https://[a-z0-9.-]+/[A-Za-z0-9.]+)"},
      {outside_links::kPrivacyPolicy, R"(https://[a-z0-9.-]+/privacy\.html)"},
      {outside_links::kTermsOfService, R"(https://[a-z0-9.-]+/terms\.html)"},
      {outside_links::kDeveloperPage, R"(https://[a-z0-9.-]+/store/apps/dev\?id=[1-9][0-9]{18})"},
  };
  // regex_match needs the whole address to fit, so a trailing character fails it; the developer
  // id, for one, must have exactly 19 digits and no leading zero.
  for (const Case& c : cases) EXPECT_TRUE(std::regex_match(c.address, std::regex(c.form))) << c.address;
  // Both legal pages are on the one web site.
  const std::string privacy = outside_links::kPrivacyPolicy, terms = outside_links::kTermsOfService;
  EXPECT_EQ(privacy.substr(0, privacy.rfind('/')), terms.substr(0, terms.rfind('/')));
}

TEST(OutsideLinks, EachButtonLogsItsLineBeforeItsAddressIsOpened) {
  struct Case {
    const char* button;
    const char* line;  // written first, or null
    const char* address;
  };
  const Case cases[] = {
      {"FacebookButton", nullptr, outside_links::kSocialPage},
      {"PrivacyButton", "개인정보취급방침", outside_links::kPrivacyPolicy},
      {"TermsButton", "약관", outside_links::kTermsOfService},
      {"MoreGamesButton", nullptr, outside_links::kDeveloperPage},
      {"ReviewsButton", nullptr, outside_links::kDeveloperPage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    MenuGame game;
    game.start("MainScene");
    // This button is reached through the panel that GamesButton opens, so that click comes first.
    if (std::string(c.button) == "ReviewsButton") game.click("GamesButton");
    testing_support::LogCapture log;
    game.click(c.button);
    EXPECT_EQ(game.app.openedUrls(), std::vector<std::string>{c.address});
    const auto& lines = log.lines();
    const auto opened = std::find(lines.begin(), lines.end(), std::string("open url ") + c.address);
    ASSERT_NE(opened, lines.end());
    if (c.line) {
      const auto logged = std::find(lines.begin(), lines.end(), c.line);
      ASSERT_NE(logged, lines.end());
      EXPECT_LT(logged, opened);
    }
  }
}

}  // namespace
