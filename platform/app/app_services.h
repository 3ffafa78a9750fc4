#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/app/outside_apps.h"
#include "platform/app/system_language.h"

namespace engine {

// Web: a browser page, which has a back key (the back gesture) but not the phone's framework.
enum class Platform { Desktop, Android, Web };

struct ScreenSettings {
  int width = 1080;
  int height = 1920;
  bool fullscreen = false;
  // Seconds of inactivity before the screen sleeps; kNeverSleep keeps it on.
  int sleepTimeout = kSystemSetting;
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
};

// What the game may ask of the application and the device it runs on.
class AppServices {
 public:
  Platform platform() const { return platform_; }
  bool isAndroid() const { return platform_ == Platform::Android; }
  // A phone's back key, or a page's back gesture, arriving as Escape.
  bool hasBackKey() const { return platform_ != Platform::Desktop; }
  void setPlatform(Platform platform) { platform_ = platform; }

  // The main loop ends after the frame in which quit was asked.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  SystemLanguage deviceLanguage() const { return deviceLanguage_; }
  void setDeviceLanguage(SystemLanguage language) { deviceLanguage_ = language; }

  const ScreenSettings& screen() const { return screen_; }
  void setResolution(int width, int height, bool fullscreen);
  void setSleepTimeout(int seconds) { screen_.sleepTimeout = seconds; }

  // Hands the address to the browser (or the store application) and reports nothing back.
  // Every address asked for is logged and kept, in order; only a run with outside applications
  // (a window's) opens them.
  void openUrl(std::string url);
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  // Puts text on the clipboard, kept as the last text put there.
  void setClipboardText(std::string text);
  const std::optional<std::string>& clipboardText() const { return clipboard_; }
  // Offers the text to the system's share sheet, or puts it on the clipboard where there is
  // none; true when a share sheet took it. Every shared text is kept, in order.
  bool shareText(const std::string& subject, std::string text);
  const std::vector<std::string>& sharedTexts() const { return sharedTexts_; }
  // Lent; null: none (URLs and clipboard texts are only recorded).
  void setOutsideApps(OutsideApps* apps) { outsideApps_ = apps; }

  // The application's own identifier (its package name), which the game passes in.
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

  // Tells every component that listens that the application went to the background or came
  // back, and pauses the sound output meanwhile.
  void notifyPause(bool paused);

 private:
  void saveUnsavedPrefs();

  Platform platform_ = Platform::Desktop;
  bool quitRequested_ = false;
  SystemLanguage deviceLanguage_ = SystemLanguage::Unknown;
  ScreenSettings screen_;
  std::vector<std::string> openedUrls_;
  std::optional<std::string> clipboard_;
  std::vector<std::string> sharedTexts_;
  OutsideApps* outsideApps_ = nullptr;
  std::string identifier_;
};

// The current runtime's application services (defaults when none were provided).
AppServices& app();

}  // namespace engine
