#include "app/web/page_options.h"

#include <array>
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

}  // namespace

PageOptions pageOptions(const std::vector<std::string>& words) {
  PageOptions page;
  std::vector<std::string> kept;
  for (const std::string& word : words) {
    const std::string_view name = nameOf(word);
    bool pageCanDo = true;
    for (const char* missing : kNotInAPage) pageCanDo = pageCanDo && name != missing;
    if (!pageCanDo) {
      page.refused.push_back("'" + std::string(name) + "' is not available in the browser; left out");
      continue;
    }
    ParseResult alone = parseWords({word});
    if (!alone.options) {
      page.refused.push_back(alone.error + "; left out");
      continue;
    }
    if (alone.options->platform == engine::Platform::Android) {
      page.refused.push_back("'platform=android' needs the phone's framework, which a page has not; left out");
      continue;
    }
    kept.push_back(word);
  }
  ParseResult all = parseWords(kept);
  if (all.options) {
    page.options = std::move(*all.options);
  } else {
    page.refused.push_back(all.error + "; every option left out");
  }
  return page;
}
