// The translators' check over fixture tables: each kind of fault it exists to find is reported for
// the languages it touches and no others, and a clean set of tables passes.

#include "app/text_check/text_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/text_check/table_uses.h"
#include "localization/language_table.h"
#include "localization/main_local.h"
#include "localization/table_labels.h"
#include "platform/core/assets.h"
#include "platform/core/runtime.h"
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
  };
  const Report report = check(fixedTexts);
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.lines, std::vector<std::string>{"check-texts: no problems in 30 languages (MainScene, GameScene)"});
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
                                     " problems in 30 languages (MainScene, GameScene)");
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
