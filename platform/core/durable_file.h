#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Files that must survive a crash at any moment: each is replaced whole, atomically and durably
// (temp file beside it, flush, fsync, rename, fsync of the folder), so that a reader finds either
// the previous contents or the new ones, never a mix.
namespace engine::durable {

// Writes `text` to a temp file beside `file` (named after it, "<name>.tmp-XXXXXX"), makes it
// durable and renames it over `file`. Returns an empty string on success, else what went wrong.
std::string writeAtomically(const std::filesystem::path& file, const std::string& text);

// Removes the temp files that a crash in the middle of writeAtomically left beside `file`; only
// the holder of the folder's lock may (DataFolder), as no other writer can be at work then.
void removeLeftoverTemps(const std::filesystem::path& file);

// Moves `file` to a fresh name beside it ("<name>.corrupt-<time>"); an earlier file is never
// replaced. On failure, `problem` says why.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& problem);

// 0, or the error of opening or syncing the folder.
int fsyncFolder(const std::filesystem::path& dir);

// Called after every file this namespace has replaced or moved aside, with its path: a platform
// whose files live in memory until copied out (a browser's storage) copies them then.
using CommitObserver = void (*)(const std::filesystem::path& file);
void setCommitObserver(CommitObserver observer);

std::string errnoText(int error);
// The current UTC time as "20240131-235959", for the names of files kept aside.
std::string timestamp();

}  // namespace engine::durable
