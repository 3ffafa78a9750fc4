#include "platform/app/web/web_outside_apps.h"

#include <emscripten.h>

#include "platform/core/log.h"

namespace engine::web {
namespace {

// clang-format off
// noopener: the opened page gets no handle back to the game's.
EM_JS(int, open_tab, (const char* url), {
  const opened = window.open(UTF8ToString(url), "_blank", "noopener");
  return opened === null ? 0 : 1;
});

EM_JS(int, write_clipboard, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch((e) => console.warn("clipboard: " + e));
  return 1;
});

// The share sheet may be refused (no user gesture, cancelled); the text then goes to the clipboard.
EM_JS(int, share_text, (const char* subject, const char* text), {
  if (!navigator.share) return 0;
  const data = { title: UTF8ToString(subject), text: UTF8ToString(text) };
  if (navigator.canShare && !navigator.canShare(data)) return 0;
  navigator.share(data).catch((e) => {
    console.warn("share: " + e);
    if (navigator.clipboard) navigator.clipboard.writeText(data.text).catch(() => {});
  });
  return 1;
});
// clang-format on

}  // namespace

void WebOutsideApps::openUrl(const std::string& url) {
  // A popup blocker may refuse a tab opened outside a tap; the log says so.
  if (!open_tab(url.c_str())) log::warning("could not open a tab for " + url);
}

void WebOutsideApps::setClipboardText(const std::string& text) {
  if (!write_clipboard(text.c_str())) log::warning("could not set the clipboard: the page has no clipboard access");
}

bool WebOutsideApps::share(const std::string& subject, const std::string& text) {
  return share_text(subject.c_str(), text.c_str()) != 0;
}

}  // namespace engine::web
