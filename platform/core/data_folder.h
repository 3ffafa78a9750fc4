#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine::durable {

// The right to write the stores of one data folder. Only one game at a time may write there: the
// first takes an advisory lock (flock on a lock file in the folder, released by the kernel however
// the game ends); a second game reads the stores and keeps its changes in memory. Every store of
// a process opened on the same folder shares the one lock, so the stores never lock each other
// out. Whatever stops the stores from writing is logged once, when the folder is first opened.
class DataFolder {
 public:
  enum class Access {
    Write,          // this process holds the folder's lock
    HeldElsewhere,  // another game holds it: read, never write
    ReadOnly,       // the folder refuses writes: read, never write
    Unusable,       // not a folder, or one that cannot be made or entered: nothing to read
  };

  // The folder as this process may use it, made (0700, as desktop data folders are) when
  // missing. Every caller for the same folder gets the same object while one is alive.
  static std::shared_ptr<DataFolder> open(const std::filesystem::path& dir);

  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  Access access() const { return access_; }
  bool writable() const { return access_ == Access::Write; }
  bool readable() const { return access_ != Access::Unusable; }
  // Why the stores are kept in memory, for logs; empty when they are written.
  const std::string& why() const { return why_; }

  static constexpr const char* kLockName = "data.lock";

 private:
  DataFolder(std::filesystem::path dir, Access access, std::string why, int lockFd);

  std::filesystem::path path_;
  Access access_;
  std::string why_;
  int lockFd_;
};

// "writable", "held by another game", "read-only" or "unusable", for summaries.
const char* accessName(DataFolder::Access access);

}  // namespace engine::durable
