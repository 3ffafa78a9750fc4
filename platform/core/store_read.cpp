#include "platform/core/store_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/durable_file.h"

namespace engine::durable {
namespace {

StoreRead refused(std::string problem) {
  StoreRead read;
  read.outcome = StoreRead::Outcome::Refused;
  read.problem = std::move(problem);
  return read;
}

// Why a file of this kind and size is no store, or empty.
std::string unlikeAStore(const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  if (static_cast<std::size_t>(info.st_size) > kLargestStore)
    return "larger than " + std::to_string(kLargestStore >> 20) + " MB, more than any store holds";
  return {};
}

}  // namespace

StoreRead readStore(const std::filesystem::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) {
    if (errno == ENOENT) return {};
    return refused(errnoText(errno));
  }
  // A link is followed, but what it leads to must be a store too; a device is never opened.
  if (::stat(file.c_str(), &info) != 0) return refused(errnoText(errno));
  if (std::string problem = unlikeAStore(info); !problem.empty()) return refused(std::move(problem));

  // Non-blocking, in case a FIFO took the name between the look and the open.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return refused(errnoText(errno));
  StoreRead read;
  std::string problem;
  if (::fstat(fd, &info) != 0) {
    problem = errnoText(errno);
  } else {
    problem = unlikeAStore(info);
  }
  // Read to the end, so that a file that grew since it was looked at is still held to the limit.
  std::string bytes;
  char chunk[16384];
  while (problem.empty() && bytes.size() <= kLargestStore) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = errnoText(errno);
    if (n <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (problem.empty() && bytes.size() > kLargestStore)
    problem = "larger than " + std::to_string(kLargestStore >> 20) + " MB, more than any store holds";
  if (!problem.empty()) return refused(std::move(problem));
  read.outcome = StoreRead::Outcome::Read;
  read.bytes = std::move(bytes);
  read.mode = info.st_mode & 07777;
  return read;
}

std::string setAsideUnreadable(const std::filesystem::path& file, bool folderWritable) {
  if (!folderWritable) return "left where it is, as this game does not write the folder";
  std::string problem;
  const auto aside = moveAside(file, problem);
  return aside ? "kept as " + aside->string() : "it could not be moved aside (" + problem + ")";
}

}  // namespace engine::durable
