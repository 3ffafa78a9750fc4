#include "platform/ui/text/thai_breaks.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/log.h"

namespace engine::text {
namespace {

// The wide-character interface takes code points as they are.
static_assert(sizeof(wchar_t) == sizeof(char32_t));

struct BreakerDeleter {
  void operator()(ThBrk* brk) const { th_brk_delete(brk); }
};

// The breaker loads its dictionary once. libthai keeps scratch state between calls, so calls
// take turns.
class ThaiBreaker {
 public:
  static ThaiBreaker& instance() {
    static ThaiBreaker breaker;
    return breaker;
  }

  // Break positions (character counts from the start) strictly inside `run`.
  std::vector<int> breaks(const std::wstring& run) {
    std::vector<int> positions(run.size() + 1);
    const std::lock_guard lock(mutex_);
    if (!brk_) return {};
    const int found = th_brk_wc_find_breaks(brk_.get(), reinterpret_cast<const thwchar_t*>(run.c_str()),
                                            positions.data(), positions.size());
    positions.resize(static_cast<std::size_t>(std::max(found, 0)));
    return positions;
  }

 private:
  ThaiBreaker() : brk_(th_brk_new(nullptr)) {
    // Without its dictionary Thai still wraps, cut between characters as any over-long word is.
    if (!brk_) log::warning("libthai found no word-break dictionary; Thai lines break between letters");
  }

  std::mutex mutex_;
  std::unique_ptr<ThBrk, BreakerDeleter> brk_;
};

}  // namespace

bool isThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

std::vector<std::size_t> thaiWordStarts(const std::vector<CodePoint>& chars) {
  std::vector<std::size_t> starts;
  for (std::size_t begin = 0; begin < chars.size();) {
    if (!isThai(chars[begin].value)) {
      ++begin;
      continue;
    }
    std::size_t end = begin;
    std::wstring run;
    while (end < chars.size() && isThai(chars[end].value)) run.push_back(static_cast<wchar_t>(chars[end++].value));
    for (int position : ThaiBreaker::instance().breaks(run)) {
      const auto at = static_cast<std::size_t>(position);
      if (at > 0 && at < run.size()) starts.push_back(begin + at);
    }
    begin = end;
  }
  return starts;
}

}  // namespace engine::text
