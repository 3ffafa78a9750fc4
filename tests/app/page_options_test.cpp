#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/web/page_options.h"

namespace {

struct Case {
  const char* what;
  std::vector<std::string> words;
  std::vector<std::string> refusedWords;  // each must be named by one refusal line, in order
  bool autoplay;
  std::optional<std::int64_t> levels;
  std::optional<std::int64_t> frames;
};

// The page's query words: each is checked with the others, so that an option that needs another
// (--levels needs --autoplay) comes through with it, and a bad one is left out alone.
TEST(PageOptions, KeepWhatTheGameTakesAndSayWhatTheyLeaveOut) {
  const Case cases[] = {
      {"options that need each other", {"--autoplay", "--levels=3"}, {}, true, 3, std::nullopt},
      {"the same the other way round", {"--levels=3", "--autoplay"}, {}, true, 3, std::nullopt},
      {"a switch given a value", {"--autoplay=yes", "--frames=60"}, {"--autoplay=yes"}, false, std::nullopt, 60},
      {"an unknown option", {"--frames=60", "--fly"}, {"--fly"}, false, std::nullopt, 60},
      {"a value out of range", {"--frames=-4", "--autoplay"}, {"--frames=-4"}, true, std::nullopt, std::nullopt},
      {"a needed partner missing", {"--levels=3", "--frames=90"}, {"--levels=3"}, false, std::nullopt, 90},
      {"files and terminals",
       {"--screenshot=/tmp/x.png", "--data-dir=/", "--help", "--frames=5"},
       {"screenshot", "data-dir", "help"},
       false,
       std::nullopt,
       5},
      {"the phone's framework", {"--platform=android", "--frames=5"}, {"platform=android"}, false, std::nullopt, 5},
  };
  for (const Case& c : cases) {
    const PageOptions page = pageOptions(c.words);
    ASSERT_EQ(page.refused.size(), c.refusedWords.size()) << c.what;
    for (std::size_t i = 0; i < c.refusedWords.size(); ++i)
      EXPECT_NE(page.refused[i].find(c.refusedWords[i]), std::string::npos) << c.what << ": " << page.refused[i];
    EXPECT_EQ(page.options.autoplay, c.autoplay) << c.what;
    EXPECT_EQ(page.options.levels, c.levels) << c.what;
    EXPECT_EQ(page.options.frames, c.frames) << c.what;
    EXPECT_FALSE(page.options.headless) << c.what;
    EXPECT_FALSE(page.options.dataDir) << c.what;
  }
}

}  // namespace
