/*
 * Mounts a folder on IndexedDB and copies it out after commits, one copy at a time. A commit
 * starts a copy or, while one runs, only marks another as pending; the completion callback from
 * JavaScript clears the running flag and starts the pending copy. Three commits during one copy
 * thus cost one more copy, not three.
 */
#include "platform/app/web/web_storage.h"

#include <emscripten.h>

#include <filesystem>

#include "platform/core/durable_file.h"
#include "platform/core/log.h"

namespace engine::web {
namespace {

StorageStatus status;
bool running = false;
void (*whenLoaded)(bool) = nullptr;

// clang-format off
EM_JS(void, mount_idbfs, (const char* folder), {
  const path = UTF8ToString(folder);
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, (error) => { Module._ringfall_storage_loaded(error ? 0 : 1); });
});

EM_JS(void, tell_synced, (), { if (Module.onStorageSynced) Module.onStorageSynced(); });

EM_JS(void, start_sync, (), {
  FS.syncfs(false, (error) => { Module._ringfall_storage_synced(error ? 0 : 1); });
});
// clang-format on

void startSync() {
  running = true;
  // Cleared before the copy starts, so a commit that arrives during it can set the flag again.
  status.pending = false;
  start_sync();
}

void syncStorage() {
  if (running) {
    status.pending = true;
    return;
  }
  startSync();
}

}  // namespace

void mountStorage(const std::string& folder, void (*loaded)(bool ok)) {
  // Stored before the mount, because the completion callback reads it.
  whenLoaded = loaded;
  mount_idbfs(folder.c_str());
}

void watchCommits() {
  durable::setCommitObserver([](const std::filesystem::path&) { syncStorage(); });
}

StorageStatus storageStatus() { return status; }

}  // namespace engine::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void ringfall_storage_loaded(int ok) {
  if (!ok) engine::log::error("storage: the saved data could not be read from IndexedDB; starting without it");
  if (engine::web::whenLoaded) engine::web::whenLoaded(ok != 0);
}

EMSCRIPTEN_KEEPALIVE void ringfall_storage_synced(int ok) {
  using engine::web::status;
  engine::web::running = false;
  if (ok) {
    ++status.synced;
    engine::log::info("storage: saved to IndexedDB (" + std::to_string(status.synced) + ")");
    engine::web::tell_synced();
  } else {
    ++status.failed;
    engine::log::error("storage: could not save to IndexedDB; the changes stay in memory");
  }
  // This runs after a failed copy too, but without a commit in between, the failed copy is not
  // repeated until the next commit.
  if (status.pending) engine::web::startSync();
}
}
