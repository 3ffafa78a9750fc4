// The menus in the chosen language: the language panel, the fillings of both scenes from the
// text tables, and what damaged tables leave on screen.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "localization/language_table.h"
#include "localization/main_local.h"
#include "localization/stage_local.h"
#include "platform/core/assets.h"
#include "platform/ui/widgets.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// The fallback text contains the name, so two missing labels with different names do not compare
// equal when one label is checked against another.
std::string labelText(const MenuGame& game, std::string_view name) {
  const engine::Object* object = game.object(name);
  const auto* label = object ? object->getComponent<engine::Label>() : nullptr;
  return label ? label->text() : "<no label " + std::string(name) + ">";
}

// An object that is not found counts as not interactable. One that is found must carry a Button,
// since that pointer is used unchecked.
bool interactable(const MenuGame& game, int number) {
  const engine::Object* object = game.object("Laguagebuttn" + std::to_string(number));
  return object && object->getComponent<engine::Button>()->interactable;
}

TEST(LanguageMenu, AButtonThenNoKeepsTheNumberAndTheNextSceneFollowsIt) {
  MenuGame game;
  game.start("MainScene");
  EXPECT_EQ(labelText(game, "GameStartText"), "PLAY");
  // The button of the language in use is the disabled one: number 1 at the first start, number 3
  // once that language has been loaded.
  EXPECT_FALSE(interactable(game, 1));
  game.click("LanguageButton");
  game.click("Laguagebuttn3");
  EXPECT_TRUE(game.shown("LanguageConfirmPanel"));
  // The number is stored by the click itself, before the question is answered, so answering No
  // closes the question and leaves 3 in the store.
  EXPECT_EQ(game.store.getInt("LanguageStats", -1), 3);
  game.click("LanguageNoButton");
  EXPECT_FALSE(game.shown("LanguageConfirmPanel"));
  EXPECT_TRUE(game.shown("LanguagePanel"));
  EXPECT_EQ(labelText(game, "GameStartText"), "PLAY") << "the menu changes only when it loads again";

  game.load("GameScene");
  // Two pairs of labels share their texts. Comparing them with each other checks this without
  // repeating the translation.
  EXPECT_EQ(labelText(game, "MenuText"), labelText(game, "MenuText1"));
  EXPECT_EQ(labelText(game, "HelpText"), labelText(game, "HelpinText"));
  EXPECT_EQ(labelText(game, "FailednameText"), "게임 오버");
  game.load("MainScene");
  EXPECT_EQ(labelText(game, "GameStartText"), "플레이");
  EXPECT_FALSE(interactable(game, 3));
  EXPECT_TRUE(interactable(game, 1));
}

TEST(LanguageMenu, WithNoLanguageTheGameSceneShowsItsStartingTexts) {
  MenuGame game;
  // The table holds 30 languages, so 31 selects none and the labels keep the texts the scene was
  // built with.
  game.store.setInt("LanguageStats", 31);
  game.start("GameScene");
  EXPECT_EQ(labelText(game, "stagenameText"), "Level");
  EXPECT_EQ(labelText(game, "MenuText1"), "MAIN MENU");
  // Only the first four characters are compared, so the rest of the help text can change freely.
  EXPECT_EQ(labelText(game, "MenuHelpText3").substr(0, 4), "Land");
}

TEST(LanguageMenu, OkOnTheDesktopSavesTheMarkerAndQuits) {
  MenuGame game;
  game.start("MainScene", engine::Platform::Desktop);
  game.click("LanguageButton");
  game.click("Laguagebuttn7");
  game.click("LanguageYesButton");
  EXPECT_TRUE(game.app.quitRequested());
  // Nothing may be left unsaved once the quit is requested, or the chosen number and the marker
  // could be lost with the process.
  EXPECT_FALSE(game.store.hasUnsavedChanges());
  EXPECT_EQ(game.store.getInt("LanguageCheck", 0), 1);
}

// Fixture tables: 30 columns, every cell "<key> <row>", one cell replaced when asked.
class DamagedTables : public testing::Test {
 protected:
  // Set before the test body runs, so a MenuGame built there finds the tables written to this
  // folder.
  void SetUp() override { engine::setAssetOverlay(folder.path()); }
  // The overlay is set through a free function and outlasts the fixture object; clearing it keeps
  // later tests from looking in a folder that is gone.
  void TearDown() override { engine::setAssetOverlay({}); }

  // Rows count from 0 below the header, so 155 rows end at row 154. The default numberRow of -1
  // matches no row and leaves the table whole.
  void write(const std::string& table, int rows, int numberRow = -1) {
    std::filesystem::create_directories(folder.path() / "csv");
    std::ofstream out(folder.path() / "csv" / (table + ".csv"));
    std::string header;
    for (const Language& l : languageTable()) header += (header.empty() ? "" : ",") + std::string(l.key);
    out << header << "\n";
    for (int r = 0; r < rows; ++r) {
      std::string line;
      for (const Language& l : languageTable()) {
        if (!line.empty()) line += ",";
        // In the chosen row every language gets the bare number 46; elsewhere the cell names its
        // column and row, such as "ja 41", so a label shows exactly where its text came from.
        line += r == numberRow ? "46" : std::string(l.key) + " " + std::to_string(r);
      }
      out << line << "\n";
    }
  }

  testing_support::TempDir folder;
};

// The title from row 155 and the question from row 41 are filled before the score caption meets
// the number, so the filling does not go in row order. Labels after that point keep their starting
// texts.
TEST_F(DamagedTables, ANumberInRow46StopsTheMenuAtItsScoreCaption) {
  write("expp", 159, 46);
  MenuGame game;
  game.store.setInt("LanguageStats", 2);
  game.start("MainScene");
  EXPECT_EQ(labelText(game, "GameTitleText"), "ja 155");
  EXPECT_EQ(labelText(game, "LanguageyesnoText"), "ja 41");
  EXPECT_EQ(labelText(game, "ScoreText"), "LAST");
  EXPECT_EQ(labelText(game, "GameStartText"), "PLAY");
  // In a complete run the button of the chosen language, here 2, would be disabled; the filling
  // stops before it gets there.
  EXPECT_TRUE(interactable(game, 2)) << "the buttons keep their flags";
}

// Rows 0 to 154 lack row 155, which the title needs. Not even the texts whose rows exist are
// applied.
TEST_F(DamagedTables, A155RowMenuTableChangesNothing) {
  write("expp", 155);
  MenuGame game;
  game.store.setInt("LanguageStats", 2);
  game.start("MainScene");
  EXPECT_EQ(labelText(game, "GameTitleText"), "RINGFALL");
  EXPECT_TRUE(interactable(game, 2));
}

TEST_F(DamagedTables, A50RowGameTableFillsTheFieldsButSetsNoLabel) {
  write("localgameplay", 50);
  MenuGame game;
  game.store.setInt("LanguageStats", 8);
  game.start("GameScene");
  const StageLocal* local = game.runtime.findFirst<StageLocal>();
  ASSERT_NE(local, nullptr);
  // Row 35 is among the 50 rows and reaches the field, while the label for the same caption keeps
  // its starting text. Reading the table and setting the labels are separate steps.
  EXPECT_EQ(local->BestScore, "el 35");
  EXPECT_EQ(labelText(game, "BestScoreText"), "Best");
  EXPECT_EQ(labelText(game, "stagenameText"), "Level");
}

}  // namespace
