// The layer table of the architecture notes, checked over every include of the source tree: game
// code reaches the platform through platform/ only, and platform/ never knows the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The unit a file belongs to: "platform/render" for platform/render/gl/gl_api.h, "modes/flappy"
// for modes/flappy/bird.cpp, the top folder otherwise. Nested folders belong to their parent
// unit, except platform/app/sdl, which the game must not reach.
std::string unitOf(const std::string& path) {
  const fs::path p(path);
  std::vector<std::string> parts;
  for (const auto& part : p.parent_path()) parts.push_back(part.string());
  if (parts.empty()) return {};
  if (parts[0] == "platform" && parts.size() >= 2) {
    if (parts.size() >= 3 && parts[1] == "app" && parts[2] == "sdl") return "platform/app/sdl";
    return "platform/" + parts[1];
  }
  if (parts[0] == "modes" && parts.size() >= 2) return "modes/" + parts[1];
  return parts[0];
}

const std::set<std::string> kPlatform = {"platform/input",  "platform/core",      "platform/prefs",
                                         "platform/audio",  "platform/physics3d", "platform/physics2d",
                                         "platform/render", "platform/ui",        "platform/bridge",
                                         "platform/online", "platform/app",       "platform/app/sdl"};
const std::set<std::string> kSubsystems = {"shell", "helix", "localization", "services", "modes/flappy", "modes/throw"};

// Calls between subsystems that the game's rules make: the level run ends the game on the end
// screen, which reads the run's score; the menus drive the banner slots.
const std::multimap<std::string, std::string> kSubsystemCalls = {
    {"shell", "helix"}, {"helix", "shell"}, {"shell", "services"}};

bool platformMayInclude(const std::string& from, const std::string& to) {
  static const std::set<std::string> kBase = {"platform/core", "platform/input"};
  if (from == "platform/input") return false;
  if (from == "platform/core") return to == "platform/input";
  if (from == "platform/ui") return kBase.count(to) || to == "platform/render";
  if (from == "platform/online") return kBase.count(to) || to == "platform/render" || to == "platform/ui";
  if (from == "platform/app" || from == "platform/app/sdl") return kPlatform.count(to) > 0;
  return kBase.count(to) > 0;  // prefs, audio, physics, render, bridge
}

// Why `from` may not include `to`, or nothing when it may.
std::optional<std::string> violation(const std::string& fromFile, const std::string& toFile) {
  const std::string from = unitOf(fromFile), to = unitOf(toFile);
  if (from == to || from == "app" || from == "tests" || from == "bench" || from == "tools") return std::nullopt;
  const auto refuse = [&] { return fromFile + " includes " + toFile + ": " + from + " may not reach " + to; };
  if (kPlatform.count(from)) {
    if (!platformMayInclude(from, to)) return refuse();
    return std::nullopt;
  }
  if (to == "app" || to == "tests") return refuse();
  if (from == "harness") return std::nullopt;
  if (to == "harness") return refuse();
  if (from == "game") return to == "platform/core" ? std::nullopt : std::optional(refuse());
  if (from == "scenes") return std::nullopt;
  if (kSubsystems.count(from)) {
    if (to == "platform/app/sdl") return refuse();
    if (kPlatform.count(to) || to == "game") return std::nullopt;
    const auto [begin, end] = kSubsystemCalls.equal_range(from);
    if (std::any_of(begin, end, [&](const auto& call) { return call.second == to; })) return std::nullopt;
    return refuse();
  }
  return refuse();
}

TEST(IncludeLayers, TheRulesRefuseWhatTheTableForbids) {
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
      {"harness/report/summary.cpp", "app/options.h", false},
      {"helix/players.cpp", "harness/autoplay/run_tally.h", false},
      {"scenes/game_scene.cpp", "harness/report/state_hash.h", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!violation(c.from, c.to).has_value(), c.allowed) << c.from << " -> " << c.to;
}

std::vector<std::string> includesOf(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  std::string line;
  const std::string directive = "#include \"";
  while (std::getline(in, line)) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, directive.size(), directive) != 0) continue;
    const auto begin = start + directive.size();
    const auto end = line.find('"', begin);
    if (end != std::string::npos) out.push_back(line.substr(begin, end - begin));
  }
  return out;
}

TEST(IncludeLayers, EveryIncludeOfTheTreeKeepsToTheTable) {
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
      for (const std::string& to : includesOf(entry.path())) {
        const std::string first = to.substr(0, to.find('/'));
        if (!ours.count(first) && first != "tests") continue;
        if (auto why = violation(from, to)) faults.push_back(*why);
      }
    }
  }
  EXPECT_GT(files, 0) << "no sources found under " << root;
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
