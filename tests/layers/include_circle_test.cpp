// No circles among the game's files: a file's header and source count as one, and two files that
// include each other are one file split in two, or a used file that knows its user.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/layers/source_includes.h"

namespace {

namespace fs = std::filesystem;
using layers_testing::includesOf;

// "helix/ring" for helix/ring.h and helix/ring.cpp.
std::string withoutExtension(const std::string& path) { return fs::path(path).replace_extension().generic_string(); }

using Pair = std::pair<std::string, std::string>;
using Graph = std::map<std::string, std::set<std::string>>;

// The pairs of files that include each other, each named once, the lesser name first.
std::set<Pair> mutualPairs(const Graph& graph) {
  std::set<Pair> pairs;
  for (const auto& [file, includes] : graph) {
    for (const std::string& other : includes) {
      auto back = graph.find(other);
      if (file < other && back != graph.end() && back->second.count(file)) pairs.insert({file, other});
    }
  }
  return pairs;
}

TEST(IncludeCircles, TheSearchFindsFilesThatIncludeEachOther) {
  struct Case {
    const char* name;
    Graph graph;
    std::set<Pair> pairs;
  };
  const Case cases[] = {
      {"a chain", {{"a", {"b"}}, {"b", {"c"}}}, {}},
      {"two that include each other", {{"b", {"a"}}, {"a", {"b", "c"}}}, {{"a", "b"}}},
      {"a diamond", {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(mutualPairs(c.graph), c.pairs) << c.name;
}

// The game's files that call each other by design: the level run asks its tower builder for the
// tower's size while the builder reads the run's level, and the run ends the game on the end
// screen, which reads the run's score. Any other pair is a circle to break: the file that is
// used should not know its user.
const std::set<Pair> kCallsBothWays = {
    {"helix/game_manager3", "helix/helix_manager"},
    {"helix/game_manager3", "shell/game_manager"},
};

TEST(IncludeCircles, NoTwoFilesOfTheGameIncludeEachOther) {
  const fs::path root(RINGFALL_SOURCE_DIR);
  // The game's folders; the engine layer's core types (objects, components, the runtime) are
  // made to know each other.
  const std::set<std::string> game = {"game", "shell", "helix", "localization", "services", "modes", "scenes"};
  Graph graph;
  for (const std::string& top : game) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const std::string from = withoutExtension(fs::relative(entry.path(), root).generic_string());
      auto& includes = graph[from];
      for (const std::string& to : includesOf(entry.path())) {
        if (const std::string target = withoutExtension(to); target != from) includes.insert(target);
      }
    }
  }
  EXPECT_GT(graph.size(), 50u) << "no sources found under " << root;
  for (const auto& [a, b] : mutualPairs(graph)) {
    if (!kCallsBothWays.count({a, b})) ADD_FAILURE() << a << " and " << b << " include each other";
  }
}

}  // namespace
