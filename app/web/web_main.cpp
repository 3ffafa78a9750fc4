// The game in a browser page. The page passes its address's query as the options; the data
// folder is filled from IndexedDB before the game starts, and the browser then calls one frame
// per animation frame until the run ends.

#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/web/page_options.h"
#include "platform/app/app_services.h"
#include "platform/app/web/audio_unlock.h"
#include "platform/app/web/page_events.h"
#include "platform/app/web/web_outside_apps.h"
#include "platform/app/web/web_storage.h"
#include "platform/core/log.h"
#include "platform/core/process_clock.h"

namespace {

constexpr const char* kDataFolder = "/ringfall-data";

struct Page {
  Options options;
  std::unique_ptr<Application> game;
  std::string summaryText;
  bool ended = false;
  bool readyTold = false;
  bool hidden = false;
  int backPresses = 0;
};

Page& page() {
  static Page instance;
  return instance;
}

// clang-format off
EM_JS(void, tell_ready, (), { if (Module.onGameReady) Module.onGameReady(); });
EM_JS(void, tell_ended, (const char* summary, int status, int quit), {
  if (Module.onGameEnded) Module.onGameEnded(UTF8ToString(summary), status, quit !== 0);
});
// clang-format on

nlohmann::json summaryNow() {
  Page& p = page();
  if (!p.game) return nlohmann::json::object();
  nlohmann::json summary = p.game->summary();
  const engine::web::StorageStatus storage = engine::web::storageStatus();
  summary["page"] = {
      {"storage", {{"synced", storage.synced}, {"failed", storage.failed}, {"pending", storage.pending}}},
      {"hidden", p.hidden},
      {"audio", engine::web::audioState()},
      {"back_presses", p.backPresses}};
  return summary;
}

void endRun() {
  Page& p = page();
  emscripten_cancel_main_loop();
  const bool quit = engine::app().quitRequested();
  const std::string summary = summaryNow().dump();
  const int status = p.game->finish();
  p.ended = true;
  p.summaryText = summary;
  tell_ended(summary.c_str(), status, quit ? 1 : 0);
}

void frame() {
  Page& p = page();
  if (!p.game->frame()) return endRun();
  if (!p.readyTold && p.game->firstFrameDrawn()) {
    p.readyTold = true;
    tell_ready();
  }
}

std::string msNow() { return std::to_string(std::lround(engine::msSinceProcessStart())) + " ms"; }

void startGame(bool /*storageLoaded*/) {
  engine::log::info("page: the saved data was loaded " + msNow() + " after the page began to load");
  Page& p = page();
  const bool seeded = p.options.seed.has_value();
  p.game = std::make_unique<Application>(std::move(p.options));
  p.game->useOutsideApps(std::make_unique<engine::web::WebOutsideApps>());
  // A seeded page is a repeatable run: its frames step as a headless run's do.
  if (seeded) p.game->useFixedStep();
  if (!p.game->start()) {
    p.ended = true;
    tell_ended("{}", p.game->startStatus(), 0);
    return;
  }
  engine::log::info("page: the game was set up " + msNow() + " after the page began to load");
  engine::web::unlockAudioOnGesture();
  // 0: at the display's own rate, through requestAnimationFrame.
  emscripten_set_main_loop(frame, 0, false);
}

}  // namespace

int main(int argc, char** argv) {
  // libthai's word-break dictionary is packed with the assets.
  setenv("LIBTHAI_DICTDIR", "/assets/libthai", 1);
  engine::log::info("page: the module started " + msNow() + " after the page began to load");
  const std::vector<std::string> words(argv + 1, argv + argc);
  PageOptions parsed = pageOptions(words);
  for (const std::string& line : parsed.refused) std::fprintf(stderr, "ringfall: %s\n", line.c_str());
  Options& options = page().options;
  options = std::move(parsed.options);
  options.dataDir = kDataFolder;
  options.platform = engine::Platform::Web;
  // WebGL 2 is GLES 3.
  options.gles = true;
  engine::web::watchCommits();
  engine::web::mountStorage(kDataFolder, startGame);
  return 0;
}

extern "C" {

// The summary a headless run prints, as it stands now (the last one once the run has ended).
EMSCRIPTEN_KEEPALIVE const char* ringfall_summary() {
  Page& p = page();
  if (!p.ended) p.summaryText = summaryNow().dump();
  return p.summaryText.c_str();
}

EMSCRIPTEN_KEEPALIVE void ringfall_back() {
  Page& p = page();
  if (!p.game || p.ended) return;
  ++p.backPresses;
  engine::web::pushBackKey();
}

// A hidden page gets no more animation frames, so its pause runs now, in a frame of its own: a
// phone's browser may end a hidden page without another word. What the pause saves starts its
// copy to IndexedDB as every save does.
EMSCRIPTEN_KEEPALIVE void ringfall_visibility(int visible) {
  Page& p = page();
  if (!p.game || p.ended || p.hidden == !visible) return;
  p.hidden = !visible;
  engine::web::pushVisibility(visible != 0);
  if (!visible && !p.game->frame()) endRun();
}
}
