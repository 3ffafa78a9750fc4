/*
 * Keeps the application's settings and requests in one object per runtime, recording each URL,
 * clipboard or share request before passing it to the outside applications, if there are any.
 * Pausing runs in a fixed order: sound output, then the game's handlers, then a save of changed
 * preferences.
 */
#include "platform/app/app_services.h"

#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"

namespace engine {

void AppServices::setResolution(int width, int height, bool fullscreen) {
  if (width <= 0 || height <= 0) {
    log::warning("ignored screen resolution " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  screen_.width = width;
  screen_.height = height;
  screen_.fullscreen = fullscreen;
}

void AppServices::openUrl(std::string url) {
  log::info("open url " + url);
  openedUrls_.push_back(url);
  if (outsideApps_) outsideApps_->openUrl(url);
}

void AppServices::setClipboardText(std::string text) {
  clipboard_ = text;
  if (outsideApps_) outsideApps_->setClipboardText(text);
}

bool AppServices::shareText(const std::string& subject, std::string text) {
  sharedTexts_.push_back(text);
  if (outsideApps_ && outsideApps_->share(subject, text)) return true;
  // The fallback goes through setClipboardText, so the text becomes the recorded clipboard text
  // too. The move comes last because the record and the share attempt still need the text.
  setClipboardText(std::move(text));
  return false;
}

void AppServices::notifyPause(bool paused) {
  if (AudioOutput* output = audioOutput()) output->pause(paused);
  runtime().notifyApplicationPause(paused);
  // A phone may end a paused application without another word, so what it wrote is made
  // durable now, after the game's own pause handlers had their say.
  if (paused) saveUnsavedPrefs();
}

void AppServices::saveUnsavedPrefs() {
  PreferenceStore* store = runtime().services().find<PreferenceStore>();
  if (!store || !store->hasUnsavedChanges()) return;
  log::info(store->save() ? "saved the preferences as the application paused"
                          : "could not save the preferences as the application paused");
}

// The first call creates the services and hands them to the runtime, which owns them; later calls
// find that same object.
AppServices& app() {
  Services& services = runtime().services();
  if (auto* existing = services.find<AppServices>()) return *existing;
  return services.own(std::make_unique<AppServices>());
}

}  // namespace engine
