/*
 * Checks that opened pages and clipboard text are recorded and logged by the application services
 * in any case, and passed on to outside applications when some are set. The same calls run once
 * without and once with a recording receiver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "tests/support/log_capture.h"

namespace {

// Keeps both kinds of call in one list, so the order between pages and clipboard text is checked
// as well.
class RecordingApps : public engine::OutsideApps {
 public:
  void openUrl(const std::string& url) override { handed.push_back("open " + url); }
  void setClipboardText(const std::string& text) override { handed.push_back("clip " + text); }
  std::vector<std::string> handed;
};

TEST(OutsideApps, PagesAndClipboardGoOutOnlyWhereThereAreApplicationsAndAreAlwaysKept) {
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window ? "window" : "headless");
    engine::Runtime runtime;
    engine::AppServices app;
    RecordingApps apps;
    if (window) app.setOutsideApps(&apps);
    testing_support::LogCapture log;
    app.openUrl("https://example.org/a");
    app.setClipboardText("text");
    app.openUrl("https://example.org/b");
    EXPECT_EQ(app.openedUrls(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
    EXPECT_EQ(app.clipboardText().value_or("none"), "text");
    EXPECT_TRUE(log.contains("open url https://example.org/b"));
    const std::vector<std::string> handed{"open https://example.org/a", "clip text", "open https://example.org/b"};
    // When headless the receiver was never registered, so its list must stay empty although the
    // services kept the same data.
    EXPECT_EQ(apps.handed, window ? handed : std::vector<std::string>{});
  }
}

}  // namespace
