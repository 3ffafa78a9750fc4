// The layers of the tree, from the one table there is: the build's link graph. Game code reaches
// the platform through platform/ only, platform/ never knows the game, and every include keeps
// to what its folder's library links (headers too, which the compiler only sees through the
// folders that include them). The layer table of docs/architecture.md is the same graph.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/layers/link_graph.h"
#include "tests/layers/source_includes.h"
#include "tests/support/notes_table.h"

namespace {

namespace fs = std::filesystem;
using layers_testing::includesOf;

bool isPlatform(const std::string& folder) { return folder.rfind("platform/", 0) == 0; }
bool isEntry(const std::string& folder) { return folder == "app" || folder.rfind("app/", 0) == 0; }
bool isHarness(const std::string& folder) { return folder == "harness" || folder.rfind("harness/", 0) == 0; }
bool isGame(const std::string& folder) {
  static const std::set<std::string> kGame = {"game",   "shell",      "helix",         "localization", "services",
                                              "scenes", "scenes/art", "scenes/ui_kit", "modes/flappy", "modes/throw"};
  return kGame.count(folder) > 0;
}

// The rules the graph must keep: the platform sees nothing but the platform; the game sees
// neither the harness, nor the entry, nor the window backend, which only the entry puts
// together; the harness sees everything but the entry.
std::vector<std::string> layerFaults(const LinkGraph& graph) {
  std::vector<std::string> faults;
  for (const auto& [target, folder] : graph.folders) {
    for (const std::string& seen : graph.seenFrom(folder)) {
      const bool refused = (isPlatform(folder) && !isPlatform(seen)) ||
                           (isGame(folder) && (isEntry(seen) || isHarness(seen) || seen == "platform/app/sdl")) ||
                           (isHarness(folder) && isEntry(seen));
      if (refused) faults.push_back(folder + " reaches " + seen);
    }
  }
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

std::string folderOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

bool mayInclude(const LinkGraph& graph, const std::string& fromFile, const std::string& toFile) {
  const std::string from = folderOf(fromFile), to = folderOf(toFile);
  return from == to || graph.seenFrom(from).count(to) > 0;
}

TEST(IncludeLayers, ThePlatformKnowsNoGameAndTheGameNoHarness) {
  const LinkGraph graph = readLinkGraph();
  ASSERT_TRUE(graph.knows("platform/core")) << "no link graph at " << RINGFALL_LINK_GRAPH;
  EXPECT_EQ(layerFaults(graph), std::vector<std::string>{});
}

// A graph of a few folders: a private link keeps its headers to itself, a public one passes
// them on, and links across the layers are caught however they come.
TEST(IncludeLayers, TheRulesCatchLinksAcrossTheLayers) {
  std::istringstream text(
      "folder platform_core platform/core\n"
      "folder platform_input platform/input\n"
      "folder platform_ui platform/ui\n"
      "folder platform_online platform/online\n"
      "folder platform_sdl platform/app/sdl\n"
      "folder game_keys game\n"
      "folder game_shell shell\n"
      "folder game_autoplay harness/autoplay\n"
      "link platform_core platform_input\n"
      "pass platform_core platform_input\n"
      "link platform_ui platform_core\n"
      "link platform_online platform_ui\n"
      "link platform_online game_keys\n"
      "link game_shell platform_online\n"
      "pass platform_online game_keys\n"
      "link game_shell platform_sdl\n"
      "link game_keys game_autoplay\n");
  const LinkGraph graph = LinkGraph::parse(text);
  EXPECT_EQ(graph.seenFrom("platform/ui"), (std::set<std::string>{"platform/ui", "platform/core", "platform/input"}));
  EXPECT_FALSE(graph.seenFrom("platform/online").count("platform/core")) << "platform/ui links core privately";
  EXPECT_EQ(layerFaults(graph),
            (std::vector<std::string>{"game reaches harness/autoplay", "platform/online reaches game",
                                      "shell reaches platform/app/sdl"}));
}

TEST(IncludeLayers, TheGraphRefusesWhatTheLayersForbid) {
  const LinkGraph graph = readLinkGraph();
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  const Case cases[] = {
      {"platform/core/runtime.cpp", "platform/input/input_state.h", true},
      {"platform/input/input_state.cpp", "platform/core/log.h", false},
      {"platform/physics3d/collider.h", "platform/render/mesh.h", false},
      {"platform/render/gl/gl_renderer.h", "platform/ui/text/glyph_atlas.h", false},
      {"platform/ui/ui_painter.cpp", "platform/render/picture.h", true},
      {"platform/online/local_banner_ads.cpp", "platform/ui/widgets.h", true},
      {"platform/app/sdl/game_window.cpp", "platform/render/gl/gl_renderer.h", true},
      {"platform/core/object.h", "shell/main_manager.h", false},
      {"helix/ring.cpp", "platform/app/sdl/sdl_window.h", false},
      {"helix/game_manager3.cpp", "shell/game_manager.h", true},
      {"helix/ring.cpp", "services/ads_middle.h", false},
      {"services/admob_top.cpp", "shell/main_manager.h", false},
      {"shell/main_manager.cpp", "game/pref_keys.h", true},
      {"game/pref_keys.h", "platform/ui/widgets.h", false},
      {"shell/main_manager.cpp", "app/options.h", false},
      {"scenes/game_scene.cpp", "helix/ring.h", true},
      {"app/application.cpp", "platform/app/sdl/game_window.h", true},
      {"app/application.cpp", "harness/report/summary.h", true},
      {"harness/autoplay/autoplay_bot.cpp", "helix/players.h", true},
      {"harness/autoplay/autoplay_bot.cpp", "app/options.h", false},
      {"harness/report/summary.cpp", "app/options.h", false},
      {"helix/players.cpp", "harness/autoplay/run_tally.h", false},
      {"scenes/game_scene.cpp", "harness/report/state_hash.h", false},
  };
  for (const Case& c : cases) EXPECT_EQ(mayInclude(graph, c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

// The rows of the layer table: each library or executable with what it links, what it passes on
// to those that link it first, then what it keeps to itself; outside libraries are not ours.
std::vector<std::string> layerRows(const LinkGraph& graph) {
  std::vector<std::string> rows;
  for (const std::string& target : graph.order) {
    const auto folder =
        std::find_if(graph.folders.begin(), graph.folders.end(), [&](const auto& f) { return f.first == target; });
    if (folder == graph.folders.end() && !graph.links.count(target)) continue;
    std::string passed, kept;
    const auto [begin, end] = graph.links.equal_range(target);
    for (auto it = begin; it != end; ++it) {
      const auto [pbegin, pend] = graph.passes.equal_range(target);
      const bool passes = std::any_of(pbegin, pend, [&](const auto& p) { return p.second == it->second; });
      std::string& cell = passes ? passed : kept;
      cell += (cell.empty() ? "" : ", ") + it->second;
    }
    rows.push_back(target + " | " + (folder == graph.folders.end() ? "" : folder->second) + " | " + passed + " | " +
                   kept);
  }
  return rows;
}

// The notes show the graph the build has, not one written beside it.
TEST(IncludeLayers, TheNotesShowTheLinkGraph) {
  const std::vector<std::string> rows = layerRows(readLinkGraph());
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(testing_support::notesTable("## The layers"), rows)
      << "the table of \"## The layers\" in docs/architecture.md should read:\n"
      << testing_support::asMarkdown(rows);
}

TEST(IncludeLayers, EveryIncludeOfTheTreeKeepsToTheGraph) {
  const LinkGraph graph = readLinkGraph();
  const fs::path root(RINGFALL_SOURCE_DIR);
  const std::set<std::string> ours = {"app",   "harness",      "platform", "game",  "shell",
                                      "helix", "localization", "services", "modes", "scenes"};
  std::vector<std::string> faults;
  int files = 0;
  for (const std::string& top : ours) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++files;
      const std::string from = fs::relative(entry.path(), root).generic_string();
      if (!graph.knows(folderOf(from))) {
        faults.push_back(from + " is in a folder that no library or executable is built from");
        continue;
      }
      for (const std::string& to : includesOf(entry.path())) {
        const std::string first = to.substr(0, to.find('/'));
        if (!ours.count(first) && first != "tests") continue;
        if (!mayInclude(graph, from, to))
          faults.push_back(from + " includes " + to + ", which its folder does not link");
      }
    }
  }
  EXPECT_GT(files, 0) << "no sources found under " << root;
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
