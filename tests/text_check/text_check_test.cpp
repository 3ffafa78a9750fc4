// The translators' check over fixture tables: each kind of fault it exists to find is reported for
// the languages it touches and no others, and a clean set of tables passes.

#include "harness/text_check/text_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/text_check/table_uses.h"
#include "localization/language_table.h"
#include "localization/main_local.h"
#include "localization/table_labels.h"
#include "platform/core/assets.h"
#include "platform/core/runtime.h"
#include "platform/ui/label_fit.h"
#include "platform/ui/rect.h"
#include "platform/ui/widgets.h"
#include "tests/support/temp_dir.h"

namespace {

// The cell of a row in a language's column (quoted, so it may hold commas); nothing ends the
// line before that column.
using CellMaker = std::function<std::optional<std::string>(std::size_t row, const Language& language)>;

void writeTable(const std::filesystem::path& folder, const std::string& name, std::size_t rows, const CellMaker& cell) {
  std::filesystem::create_directories(folder / "csv");
  std::ofstream out(folder / "csv" / (name + ".csv"), std::ios::binary);
  for (const Language& language : languageTable()) out << (language.number > 1 ? "," : "") << language.key;
  out << "\n";
  for (std::size_t row = 0; row < rows; ++row) {
    for (const Language& language : languageTable()) {
      const std::optional<std::string> text = cell(row, language);
      if (!text) break;
      out << (language.number > 1 ? "," : "") << '"' << *text << '"';
    }
    out << "\n";
  }
}

std::optional<std::string> plain(std::size_t row, const Language& language) {
  return std::string(language.key) + " " + std::to_string(row);
}

engine::Label& boxedLabel(engine::Runtime& runtime, std::string name, glm::vec2 size, float fontSize,
                          std::string text = "-") {
  engine::Object& object = runtime.createObject(std::move(name));
  object.addComponent<engine::UiRect>().size = size;
  auto& label = object.addComponent<engine::Label>();
  label.setFontSize(fontSize);
  label.setText(std::move(text));
  return label;
}

// The ball throw and the flight with a score each, which fits any box.
void addSideScenes(engine::SceneList& scenes) {
  scenes.add("Game", [](engine::Runtime& runtime) { boxedLabel(runtime, "ThrowScore", {600, 200}, 100, "7"); });
  scenes.add("Flappy", [](engine::Runtime& runtime) { boxedLabel(runtime, "FlightScore", {600, 200}, 100, "3"); });
}

// A menu whose filling shows every row it reads in a label of 820x140 at 46 px, named after
// the row, and a game scene with one table-driven label and one fixed text.
void fixtureScenes(engine::SceneList& scenes) {
  scenes.add("MainScene", [](engine::Runtime& runtime) {
    auto& local = runtime.createObject("MainLocal").addComponent<MainLocal>();
    for (const MenuTextEntry& entry : MainLocal::fillList()) {
      local.*entry.label = boxedLabel(runtime, "MenuRow" + std::to_string(entry.row), {820, 140}, 46);
    }
  });
  scenes.add("GameScene", [](engine::Runtime& runtime) {
    auto& labels = runtime.createObject("TableLabels").addComponent<TableLabels>();
    labels.table = "localgameplay";
    labels.entries.push_back({boxedLabel(runtime, "PauseTitle", {600, 120}, 60), 20, {}});
    labels.entries.push_back({boxedLabel(runtime, "PageCounter", {300, 80}, 40), 95, {"1", "3"}});
    boxedLabel(runtime, "Version", {400, 60}, 30, "v1\u0378");
    // Hidden, and still checked: a panel the player may open.
    boxedLabel(runtime, "Hint", {200, 60}, 40, "A hint far too long for its little box").object().setActive(false);
  });
  addSideScenes(scenes);
}

// Rows up to the largest the game reads, in every language, short enough for any label.
void cleanTables(const std::filesystem::path& folder) {
  writeTable(folder, "expp", 159, plain);
  writeTable(folder, "localgameplay", 96, plain);
}

struct Report {
  int status = -1;
  std::vector<std::string> lines;
  bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  std::size_t count(const std::string& start) const {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
  }
};

class TextCheck : public ::testing::Test {
 protected:
  ~TextCheck() override { engine::setAssetOverlay({}); }

  Report check(const SceneRegistry& registry = fixtureScenes) {
    engine::setAssetOverlay(dir.path());
    std::ostringstream out;
    Report report;
    report.status = checkTexts(out, registry);
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) report.lines.push_back(line);
    return report;
  }

  testing_support::TempDir dir;
};

TEST_F(TextCheck, CleanTablesReportNothing) {
  cleanTables(dir.path());
  const auto fixedTexts = [](engine::SceneList& scenes) {
    scenes.add("MainScene", [](engine::Runtime& runtime) {
      boxedLabel(runtime, "Title", {900, 200}, 120, "RINGFALL");
    });
    scenes.add("GameScene", [](engine::Runtime& runtime) { boxedLabel(runtime, "Score", {600, 200}, 100, "120"); });
    addSideScenes(scenes);
  };
  const Report report = check(fixedTexts);
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.lines,
            std::vector<std::string>{"check-texts: no problems in 30 languages (MainScene, GameScene, Game, Flappy)"});
}

TEST_F(TextCheck, EveryKindOfFaultIsReportedForTheLanguagesItTouches) {
  const std::string tooLong =
      "Dreh den Turm mit dem Finger, damit der Ball durch die Lücken fällt, und berühre nie die roten Teile, "
      "sonst ist das Spiel vorbei und du musst von vorn beginnen. Sammle Punkte in jeder Stufe, die du schaffst, "
      "und versuche, deinen besten Stand zu schlagen, bevor der Turm zu Ende ist und die nächste Stufe beginnt.";
  writeTable(dir.path(), "expp", 159, [&](std::size_t row, const Language& language) -> std::optional<std::string> {
    if (row == 41 && language.number > 8) return std::nullopt;  // the line ends after "el"
    if (row == 46 && language.key == "ko") return "42";
    if (row == 157 && language.key == "de") return tooLong;
    if (row == 12 && language.key == "ja") return "ヘルプ\uE000";
    return plain(row, language);
  });
  writeTable(dir.path(), "localgameplay", 50, plain);
  const Report report = check();
  EXPECT_EQ(report.status, 1);

  // A cell missing from a short line, for the languages past its end only.
  EXPECT_TRUE(report.has("es: expp row 41 has no cell in column es"));
  EXPECT_TRUE(report.has("zh-rtw: expp row 41 has no cell in column zh-rtw"));
  EXPECT_EQ(report.count("el: expp row 41"), 0u);
  // A number where the menu needs a text.
  EXPECT_TRUE(report.has("ko: expp row 46 holds the number 42 where a text is needed"));
  EXPECT_EQ(report.count("ja: expp row 46"), 0u);
  // A character no face has, once, for its cell (not again for the label that shows it).
  EXPECT_TRUE(report.has("ja: expp row 12 has U+E000, which its font cannot draw"));
  EXPECT_EQ(report.count("ja: label MenuRow12"), 0u);
  EXPECT_EQ(report.count("en: expp row 12"), 0u);
  // A text too long for its label, even wrapped and shrunk to the floor.
  EXPECT_EQ(report.count("de: label MenuRow157 does not fit 820x140 at 46px (MainScene: "), 1u);
  EXPECT_EQ(report.count("fr: label MenuRow157"), 0u);
  // Rows beyond a short table, for the game scene's filling and its table-driven labels.
  for (const Language& language : languageTable()) {
    const std::string key(language.key);
    for (const char* row : {"86", "87", "88", "95"}) {
      EXPECT_TRUE(report.has(key + ": localgameplay row " + row + " missing")) << key << " row " << row;
    }
    EXPECT_EQ(report.count(key + ": localgameplay row 20"), 0u);
    // Fixed texts are checked in every language: an unassigned character and a hidden label
    // that does not fit.
    EXPECT_TRUE(report.has(key + ": label Version (GameScene) has U+0378, which its font cannot draw")) << key;
    EXPECT_EQ(report.count(key + ": label Hint does not fit 200x60 at 40px (GameScene: "), 1u) << key;
  }
  EXPECT_EQ(report.lines.back(), "check-texts: " + std::to_string(report.lines.size() - 1) +
                                     " problems in 30 languages (MainScene, GameScene, Game, Flappy)");
}

// The overlay hides the shipped table with one that has a header and no rows.
TEST_F(TextCheck, ATableWithoutRowsIsReportedOncePerLanguage) {
  writeTable(dir.path(), "expp", 0, plain);
  writeTable(dir.path(), "localgameplay", 96, plain);
  const Report report = check();
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(report.count("en: table expp missing or empty"), 1u);
  EXPECT_EQ(report.count("en: expp row"), 0u);
  EXPECT_EQ(report.count("vi: table expp missing or empty"), 1u);
}

TEST_F(TextCheck, ScenesTheRegistryLacksAreReported) {
  cleanTables(dir.path());
  const Report report = check([](engine::SceneList& scenes) { scenes.add("MainScene", [](engine::Runtime&) {}); });
  EXPECT_EQ(report.status, 1);
  EXPECT_TRUE(report.has("th: no scene named GameScene"));
  EXPECT_TRUE(report.has("th: no scene named Game"));
  EXPECT_TRUE(report.has("th: no scene named Flappy"));
}

// A button of a row with its caption: `group` names the captions' size group, if any.
void rowButton(engine::Runtime& runtime, engine::Object& parent, std::string name, float x, std::string caption,
               std::string group = {}) {
  engine::Object& button = runtime.createObject(std::move(name), &parent);
  auto& rect = button.addComponent<engine::UiRect>();
  rect.offset = {x, 0.0f};
  rect.size = {290, 160};
  button.addComponent<engine::Button>();
  engine::Object& text = runtime.createObject(button.name() + " text", &button);
  text.addComponent<engine::UiRect>().stretch = true;
  auto& label = text.addComponent<engine::Label>();
  label.setFontSize(54);
  label.setText(std::move(caption));
  label.sizeGroup = std::move(group);
}

// What the player sees, in each of the four scenes: a cell left empty, a Japanese word cut in two
// because it is longer than its box (a marked one breaks between its phrases instead), the
// captions of one row of buttons at different sizes unless they share a size group, and a title
// whose letters touch its box's edge because it may neither wrap nor shrink.
TEST_F(TextCheck, WhatThePlayerSeesIsReportedInAllFourScenes) {
  writeTable(dir.path(), "expp", 159, [&](std::size_t row, const Language& language) -> std::optional<std::string> {
    if (row == 41 && language.key == "fr") return "";
    return plain(row, language);
  });
  writeTable(dir.path(), "localgameplay", 96,
             [&](std::size_t row, const Language& language) -> std::optional<std::string> {
               if (row == 20 && language.key == "ja") return "リスタート";
               if (row == 21 && language.key == "ja") return "メイン\u200Bメニュー";
               return plain(row, language);
             });
  const std::string title = "ИГРА ОКОНЧЕНА";
  engine::FitSpec natural;
  natural.fontSize = 112;
  natural.bold = true;
  natural.wrap = natural.shrink = false;
  const float titleWidth = engine::fitText(title, natural).layout.width;
  const auto scenes = [&](engine::SceneList& list) {
    list.add("MainScene", [](engine::Runtime& runtime) {
      auto& local = runtime.createObject("MainLocal").addComponent<MainLocal>();
      for (const MenuTextEntry& entry : MainLocal::fillList()) {
        local.*entry.label = boxedLabel(runtime, "MenuRow" + std::to_string(entry.row), {820, 140}, 46);
      }
    });
    list.add("GameScene", [](engine::Runtime& runtime) {
      auto& labels = runtime.createObject("TableLabels").addComponent<TableLabels>();
      labels.table = "localgameplay";
      labels.entries.push_back({boxedLabel(runtime, "RestartCaption", {100, 80}, 40), 20, {}});
      labels.entries.push_back({boxedLabel(runtime, "MenuCaption", {150, 120}, 40), 21, {}});
    });
    list.add("Game", [](engine::Runtime& runtime) {
      engine::Object& panel = runtime.createObject("PausePanel");
      panel.addComponent<engine::UiRect>().size = {1000, 600};
      rowButton(runtime, panel, "Restart", -300, "Restart");
      rowButton(runtime, panel, "Menu", 0, "Main menu and more");
      rowButton(runtime, panel, "Help", 300, "Help");
      engine::Object& lower = runtime.createObject("LowerRow", &panel);
      lower.addComponent<engine::UiRect>().offset = {0, -200};
      rowButton(runtime, lower, "Again", -300, "Restart", "lower row");
      rowButton(runtime, lower, "Leave", 0, "Main menu and more", "lower row");
    });
    list.add("Flappy", [&](engine::Runtime& runtime) {
      engine::Label& fixed = boxedLabel(runtime, "GameOverText", {titleWidth + 4.0f, 200}, 112, title);
      fixed.bold = true;
      fixed.wrap = fixed.shrinkToFit = false;
      engine::Label& free = boxedLabel(runtime, "GetReadyText", {titleWidth + 4.0f, 200}, 112, title);
      free.bold = true;
    });
  };
  const Report report = check(scenes);
  EXPECT_EQ(report.status, 1);

  EXPECT_TRUE(report.has("fr: expp row 41 is empty where a text is needed"));
  EXPECT_EQ(report.count("de: expp row 41"), 0u);

  EXPECT_EQ(report.count("ja: label RestartCaption does not fit 100x80 at 40px (GameScene: a word is cut at 24px)"),
            1u);
  EXPECT_EQ(report.count("ja: label MenuCaption"), 0u);
  EXPECT_EQ(report.count("en: label RestartCaption"), 0u);

  for (const Language& language : languageTable()) {
    const std::string key(language.key);
    EXPECT_EQ(report.count(key + ": buttons Restart, Menu and Help stand in one row with captions at 54, "), 1u) << key;
    EXPECT_EQ(report.count(key + ": buttons Again"), 0u) << key;
    EXPECT_EQ(report.count(key + ": label GameOverText does not fit " + std::to_string(std::lround(titleWidth + 4.0f)) +
                           "x200 at 112px (Flappy: its text touches the edge of its box at 112px: "),
              1u)
        << key;
    EXPECT_EQ(report.count(key + ": label GetReadyText"), 0u) << key;
  }
}

// The rows the checker reads are the fillings' own lists, in order, and the table-driven
// labels' rows of the scene it built.
TEST(TableUses, TheFillListsAndTheTableLabelsOfAScene) {
  const std::vector<TableUse> uses = fillingUses();
  ASSERT_EQ(uses.size(), 18u + 21u);
  EXPECT_EQ(uses.front(), (TableUse{"expp", 155}));
  EXPECT_EQ(uses[17], (TableUse{"expp", 158}));
  EXPECT_EQ(uses[18], (TableUse{"localgameplay", 1}));
  EXPECT_EQ(uses.back(), (TableUse{"localgameplay", 88}));

  engine::Runtime runtime;
  fixtureScenes(runtime.scenes());
  runtime.loadSceneNow("GameScene");
  EXPECT_EQ(tableLabelUses(runtime), (std::vector<TableUse>{{"localgameplay", 20}, {"localgameplay", 95}}));
}

}  // namespace
