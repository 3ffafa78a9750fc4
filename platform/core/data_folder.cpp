#include "platform/core/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/core/durable_file.h"
#include "platform/core/log.h"

namespace engine::durable {
namespace {

namespace fs = std::filesystem;

// The folders this process has open, so that its stores share one lock per folder: a second
// flock on a fresh descriptor would fail even within one process.
struct Registry {
  std::mutex mutex;
  std::map<std::string, std::weak_ptr<DataFolder>> folders;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// Makes each missing folder on the way to `dir` private to the user; why not, or empty.
std::string makeFolder(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return {};
  fs::path made;
  for (const fs::path& part : dir) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return errnoText(errno);
  }
  if (!fs::is_directory(dir, ec)) return "not a folder";
  return {};
}

std::string keyOf(const fs::path& dir) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(dir, ec);
  if (!ec) return canonical.string();
  return fs::absolute(dir, ec).lexically_normal().string();
}

// A lock file that is a regular file, opened without following a link or blocking on a FIFO.
int openLockFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

// The process that wrote its id into the lock it holds, as text ("process 1234"), or empty.
std::string holderOf(int fd) {
  char text[24] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  std::string digits;
  for (ssize_t i = 0; i < got && text[i] >= '0' && text[i] <= '9'; ++i) digits += text[i];
  return digits.empty() ? std::string() : "process " + digits;
}

void recordHolder(int fd) {
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Only for the message of a game that finds the folder taken; the lock itself is what counts.
  if (::ftruncate(fd, 0) != 0) return;
  const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
  (void)written;
}

bool refusesWrites(int error) { return error == EROFS || error == EACCES || error == EPERM; }

// The folder's lock file opened, or -1 with errno set. A link, folder or FIFO under its name is no
// game's lock: it is set aside, once, and a plain file made.
int openOrReplaceLockFile(const fs::path& file) {
  const int fd = openLockFile(file);
  if (fd >= 0 || refusesWrites(errno)) return fd;
  std::string problem;
  if (const auto aside = moveAside(file, problem))
    log::warning("data folder: " + file.string() + " was not a plain file; kept as " + aside->string());
  return openLockFile(file);
}

struct Claim {
  DataFolder::Access access;
  std::string why;
  int lockFd = -1;
};

// What this process may do in the existing folder `dir`, holding its lock when it may write.
Claim claim(const fs::path& dir) {
  using Access = DataFolder::Access;
  if (::access(dir.c_str(), R_OK | X_OK) != 0) return {Access::Unusable, errnoText(errno)};
  if (::access(dir.c_str(), W_OK) != 0) return {Access::ReadOnly, "cannot be written (" + errnoText(errno) + ")"};
  const fs::path lockFile = dir / DataFolder::kLockName;
  const int fd = openOrReplaceLockFile(lockFile);
  if (fd < 0 && refusesWrites(errno)) return {Access::ReadOnly, "cannot be written (" + errnoText(errno) + ")"};
  if (fd < 0) return {Access::ReadOnly, "cannot be locked (" + lockFile.string() + ": " + errnoText(errno) + ")"};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    recordHolder(fd);
    return {Access::Write, {}, fd};
  }
  const int error = errno;
  const std::string holder = holderOf(fd);
  ::close(fd);
  if (error != EWOULDBLOCK) return {Access::ReadOnly, "cannot be locked (" + errnoText(error) + ")"};
  return {Access::HeldElsewhere, "is in use by another game" + (holder.empty() ? "" : " (" + holder + ")")};
}

void logKeptInMemory(const DataFolder& folder) {
  const std::string where = folder.path().string();
  switch (folder.access()) {
    case DataFolder::Access::Write: return;
    case DataFolder::Access::HeldElsewhere:
    case DataFolder::Access::ReadOnly:
      log::warning("data folder " + where + " " + folder.why() +
                   ": the saved preferences, achievements and player are read, and every change is kept in memory "
                   "for this run only");
      return;
    case DataFolder::Access::Unusable:
      log::warning("cannot use data folder " + where + " (" + folder.why() +
                   "): preferences, achievements and player are kept in memory for this run only");
      return;
  }
}

}  // namespace

const char* accessName(DataFolder::Access access) {
  switch (access) {
    case DataFolder::Access::Write: return "writable";
    case DataFolder::Access::HeldElsewhere: return "held by another game";
    case DataFolder::Access::ReadOnly: return "read-only";
    case DataFolder::Access::Unusable: return "unusable";
  }
  return "unusable";
}

DataFolder::DataFolder(fs::path dir, Access access, std::string why, int lockFd)
    : path_(std::move(dir)), access_(access), why_(std::move(why)), lockFd_(lockFd) {}

DataFolder::~DataFolder() {
  // Closing the last descriptor of the lock releases it.
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::shared_ptr<DataFolder> DataFolder::open(const fs::path& dir) {
  const std::string unusable = makeFolder(dir);
  const std::string key = keyOf(dir);
  Registry& open = registry();
  const std::lock_guard<std::mutex> guard(open.mutex);
  if (auto existing = open.folders[key].lock()) return existing;
  std::erase_if(open.folders, [](const auto& entry) { return entry.second.expired(); });

  Claim claimed = unusable.empty() ? claim(dir) : Claim{Access::Unusable, unusable};
  std::shared_ptr<DataFolder> folder(new DataFolder(dir, claimed.access, std::move(claimed.why), claimed.lockFd));
  logKeptInMemory(*folder);
  open.folders[key] = folder;
  return folder;
}

}  // namespace engine::durable
