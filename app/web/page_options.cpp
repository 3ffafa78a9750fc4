#include "app/web/page_options.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// What a page cannot do: read or write files the player names, draw without a page, run another
// process (the phone's simulated framework starts the game again as one), or answer on a terminal.
constexpr std::array kNotInAPage = {"headless",    "data-dir",    "input",      "record",
                                    "screenshot",  "scenario",    "dump-table", "write-stores",
                                    "check-texts", "bridge-fail", "help"};

std::string_view nameOf(std::string_view word) {
  word.remove_prefix(word.starts_with("--") ? 2 : 0);
  return word.substr(0, word.find('='));
}

ParseResult parseWords(const std::vector<std::string>& words) {
  std::vector<const char*> argv = {"ringfall"};
  for (const std::string& word : words) argv.push_back(word.c_str());
  return parseOptions(static_cast<int>(argv.size()), argv.data());
}

// The index of the word to leave out so that the others parse: the one whose leaving out alone
// mends the whole (a value out of range, a switch that needs another), else the first that is
// refused on its own.
struct Culprit {
  std::size_t index;
  std::string error;
};

std::optional<Culprit> culprit(const std::vector<std::string>& words, const std::string& wholeError) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::vector<std::string> others = words;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    if (parseWords(others).options) return Culprit{i, wholeError};
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (ParseResult alone = parseWords({words[i]}); !alone.options) return Culprit{i, alone.error};
  }
  return std::nullopt;
}

}  // namespace

PageOptions pageOptions(const std::vector<std::string>& words) {
  PageOptions page;
  std::vector<std::string> kept;
  for (const std::string& word : words) {
    const std::string_view name = nameOf(word);
    if (std::find(kNotInAPage.begin(), kNotInAPage.end(), name) != kNotInAPage.end()) {
      page.refused.push_back("'" + std::string(name) + "' is not available in the browser; left out");
      continue;
    }
    if (name == "platform" && word.find("android") != std::string::npos) {
      page.refused.push_back("'platform=android' needs the phone's framework, which a page has not; left out");
      continue;
    }
    kept.push_back(word);
  }
  for (ParseResult all = parseWords(kept);; all = parseWords(kept)) {
    if (all.options) {
      page.options = std::move(*all.options);
      return page;
    }
    const std::optional<Culprit> wrong = culprit(kept, all.error);
    if (!wrong) {
      page.refused.push_back(all.error + "; every option left out");
      return page;
    }
    page.refused.push_back("'" + kept[wrong->index] + "': " + wrong->error + "; left out");
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(wrong->index));
  }
}
