// Any bytes as the stored preference file: the store must start, keep a file it cannot read aside
// byte for byte, and what it loaded must be saved and load back equal, with no file left beside it
// but the copy of the original.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/prefs/preference_store.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, in memory where the machine has one, emptied before each input.
class Workspace {
 public:
  Workspace() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "ringfall-prefs-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) fuzz::fail("cannot make a work folder", pattern);
    dir_ = pattern;
    // The store logs every damaged file; at thousands of inputs a second that is only noise.
    engine::log::setSink([](engine::LogLevel, std::string_view) {});
  }
  ~Workspace() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  const fs::path& dir() const { return dir_; }
  fs::path storeFile() const { return dir_ / engine::PreferenceStore::kFileName; }

  void empty() const {
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
  }

  // Every file in the folder but the store's own and the folder's lock.
  std::vector<fs::path> besideStore() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const fs::path name = entry.path().filename();
      if (name != engine::PreferenceStore::kFileName && name != engine::durable::DataFolder::kLockName)
        files.push_back(entry.path());
    }
    return files;
  }

 private:
  fs::path dir_;
};

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void checkKeptAside(const Workspace& work, std::string_view input) {
  for (const fs::path& file : work.besideStore()) {
    fuzz::check(contents(file) == input, "a file beside the store is not the original: " + file.string(), input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Workspace work;
  const std::string_view input = fuzz::bytes(data, size);
  work.empty();
  write(work.storeFile(), input);

  engine::PreferenceStore store(work.dir());
  if (!fs::exists(work.storeFile())) {
    fuzz::check(store.values().empty(), "a file moved aside left values", input);
    fuzz::check(work.besideStore().size() == 1, "a file that cannot be read is not kept aside once", input);
    checkKeptAside(work, input);
    return 0;
  }
  fuzz::check(work.besideStore().empty(), "a file that loads was moved", input);
  fuzz::check(contents(work.storeFile()) == input, "loading changed the file", input);

  fuzz::check(store.save(), "the store could not save what it loaded", input);
  fuzz::check(work.besideStore().size() <= 1, "more than one copy kept", input);
  checkKeptAside(work, input);
  const std::size_t kept = work.besideStore().size();

  const std::string saved = contents(work.storeFile());
  engine::PreferenceStore reloaded(work.dir());
  fuzz::check(reloaded.values() == store.values(), "the saved store loads back different", input);
  fuzz::check(reloaded.save(), "the store could not save what it reloaded", input);
  fuzz::check(work.besideStore().size() == kept, "the saved file holds entries that do not load", input);
  fuzz::check(contents(work.storeFile()) == saved, "saving the reloaded store changed the file", input);
  return 0;
}
