/*
 * Replaces a file through a synced temp file and a rename, and moves a file aside under an unused
 * name. Both paths end by telling the one observer of the process. The writer and the cleanup
 * share the temp name's prefix, which is how leftovers are recognised.
 */
#include "platform/core/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>

namespace engine::durable {
namespace {

namespace fs = std::filesystem;

std::string tempPrefix(const fs::path& file) { return file.filename().string() + ".tmp-"; }

}  // namespace

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

int fsyncFolder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // errno is read before close, which may overwrite it.
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

namespace {
CommitObserver commitObserver = nullptr;

void committed(const fs::path& file) {
  if (commitObserver) commitObserver(file);
}
}  // namespace

void setCommitObserver(CommitObserver observer) { commitObserver = observer; }

std::string writeAtomically(const fs::path& file, const std::string& text) {
  const fs::path dir = file.parent_path();
  // mkostemp fills in the six X's in place, so from then on tempName holds the real name. Being in
  // the same folder keeps the rename within one file system.
  std::string tempName = (dir / (tempPrefix(file) + "XXXXXX")).string();
  const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
  if (fd < 0) return "cannot create a temp file in " + dir.string() + ": " + errnoText(errno);

  std::FILE* out = ::fdopen(fd, "w");
  if (!out) {
    const int error = errno;
    ::close(fd);
    ::unlink(tempName.c_str());
    return "cannot open " + tempName + ": " + errnoText(error);
  }
  std::string failure;
  // fsync covers only what the kernel has, so stdio's buffer must be flushed first.
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
    failure = "cannot write " + tempName + ": " + errnoText(errno);
  } else if (::fsync(::fileno(out)) != 0) {
    failure = "cannot sync " + tempName + ": " + errnoText(errno);
  }
  // Runs even after a failure, since it frees the stream and closes the descriptor; the first
  // failure is the one reported.
  if (std::fclose(out) != 0 && failure.empty()) failure = "cannot close " + tempName + ": " + errnoText(errno);
  if (failure.empty() && std::rename(tempName.c_str(), file.c_str()) != 0) {
    failure = "cannot replace " + file.string() + ": " + errnoText(errno);
  }
  // On any failure up to here the old file is still in place, and only the temp file has to go.
  if (!failure.empty()) {
    ::unlink(tempName.c_str());
    return failure;
  }
  // The rename is durable only once the folder entry is.
  if (const int error = fsyncFolder(dir)) return "cannot sync folder " + dir.string() + ": " + errnoText(error);
  committed(file);
  return {};
}

void removeLeftoverTemps(const fs::path& file) {
  const std::string prefix = tempPrefix(file);
  std::error_code ec;
  // A folder that cannot be opened or read on ends the loop quietly.
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code ignored;
    if (name.starts_with(prefix) && it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
  }
}

std::optional<fs::path> moveAside(const fs::path& file, std::string& problem) {
  const std::string base = file.string() + ".corrupt-" + timestamp();
  // Tries the plain name, then "-1" up to "-999", for files moved aside within the same second.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const fs::path target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    // A hard link fails when the name is taken, so no race can replace an earlier file.
    if (::link(file.c_str(), target.c_str()) == 0) {
      ::unlink(file.c_str());
      committed(target);
      return target;
    }
    if (errno == EEXIST) continue;
    // Folders and file systems without hard links: check the name, then rename.
    std::error_code ec;
    // Looks at the name itself without following links, so a dangling link also counts as taken.
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    if (std::rename(file.c_str(), target.c_str()) == 0) {
      committed(target);
      return target;
    }
    problem = errnoText(errno);
    return std::nullopt;
  }
  problem = "no free name";
  return std::nullopt;
}

}  // namespace engine::durable
