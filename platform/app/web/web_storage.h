#pragma once

#include <string>

namespace engine::web {

// The data folder of a page lives in memory and is kept in the browser's IndexedDB (Emscripten's
// IDBFS). The stores write into memory as they do into a desktop folder; every file they replace
// is then copied out in one IndexedDB transaction, so that a reload, or a tab killed in the
// middle, finds the last finished copy whole.

// Mounts the folder and fills it from IndexedDB; `loaded` runs once that has finished (true) or
// failed (false, logged; the game then starts with what memory holds).
void mountStorage(const std::string& folder, void (*loaded)(bool ok));

// After every file the durable stores commit or move aside, copies the folder to IndexedDB (or,
// while a copy runs, once more after it). Every finished copy is counted and logged; a write
// counts as saved only then.
void watchCommits();

struct StorageStatus {
  int synced = 0;
  int failed = 0;
  bool pending = false;
};
StorageStatus storageStatus();

}  // namespace engine::web
