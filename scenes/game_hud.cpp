/*
 * Builds the level's on-screen display in three steps: the top bar, the level-completed panel and
 * the game-over panel. Each step creates its objects through the ui_kit helpers and stores what
 * must change later in fields of the objects passed in. Worded captions go to StageLocal, while
 * the numbers, the slider and the panels go to GameManager3 or GameManager. Nothing is updated
 * here afterwards, so later changes go through those fields.
 */
#include "scenes/game_hud.h"

#include "helix/game_manager3.h"
#include "localization/stage_local.h"
#include "platform/core/runtime.h"
#include "scenes/ui_kit/ui_kit.h"
#include "shell/game_manager.h"

namespace {

using namespace ui_kit;

// Over the level, under the in-game menu's panels (which open over the end-of-game screen).
constexpr int kScreensLayer = 5;
// Clear of the top banner and of the pause button in the top-right corner.
constexpr float kHudTop = -420.0f;

// The corner radius is half the side, 70 of 140, which rounds the square into a disc. The returned
// label is the text inside the disc, not the disc itself, and it stays empty until its holder
// writes a level number.
engine::Label& badge(engine::Runtime& runtime, const char* name, const char* textName, engine::Object& parent, float x,
                     glm::vec4 color) {
  engine::Object& disc = node(runtime, name, &parent, {{0.5f, 1.0f}, {x, kHudTop}, {140.0f, 140.0f}});
  auto& image = disc.addComponent<engine::Image>();
  image.color = color;
  image.cornerRadius = 70.0f;
  return label(runtime, textName, disc, {{0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f}}, "", 60.0f, colors::kOnPrimary,
               true);
}

// The badges take the level's safe colour, as the slider's fill does, so the bar matches the
// tower's segments.
void buildTopBar(engine::Runtime& runtime, GameManager3& run, StageLocal& local, const helix_rings::Colors& colors) {
  engine::Object& hud = runtime.createObject("Hud");
  hud.addComponent<engine::UiRect>().stretch = true;
  run.currentLevelText = badge(runtime, "CurrentLevelBadge", "CurrentLevelText", hud, -410.0f, colors.safe);
  run.nextLevelText = badge(runtime, "NextLevelBadge", "NextLevelText", hud, 410.0f, colors.safe);

  // The bar fits between the badges: at 620 wide it ends 310 from the centre, and a badge centred
  // at 410 with a radius of 70 begins at 340, which leaves 30 on each side.
  engine::Object& bar =
      node(runtime, "GameProgressSlider", &hud, {{0.5f, 1.0f}, {0.0f, kHudTop - 50.0f}, {620.0f, 40.0f}});
  // Progress is on a scale of 0 to 100, so a fraction from 0 to 1 has to be multiplied by 100
  // before it is written to the slider.
  auto& slider = bar.addComponent<engine::Slider>();
  slider.minValue = 0.0f;
  slider.maxValue = 100.0f;
  slider.fillColor = colors.safe;
  slider.backColor = {0.0f, 0.0f, 0.0f, 0.35f};
  run.gameProgressSlider = slider;

  // White over a pale sky, the pole's cap and the ball: a dark rim keeps both readable.
  engine::Label& level = label(runtime, "stagenameText", hud, {{0.5f, 1.0f}, {0.0f, kHudTop + 20.0f}, {400.0f, 60.0f}},
                               local.stagename, 44.0f, colors::kText, true);
  level.outlineWidth = 4.0f;
  local.stagenameText = level;
  engine::Label& score = label(runtime, "ScoreText", hud, {{0.5f, 1.0f}, {0.0f, kHudTop - 130.0f}, {700.0f, 160.0f}},
                               "0", 130.0f, colors::kText, true);
  score.outlineWidth = 7.0f;
  run.scoreText = score;
}

// This panel is handed to the level run, unlike the game-over panel, which goes to the menu.
void buildLevelCompleted(engine::Runtime& runtime, GameManager3& run, StageLocal& local) {
  engine::Object& screen = panel(runtime, "LevelCompletedPanel");
  // Relies on panel() having given the object a UiRect.
  screen.getComponent<engine::UiRect>()->layer = kScreensLayer;
  engine::Object& box = card(runtime, "LevelCompletedCard", screen, {{0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 560.0f}});
  local.ClearnameText = label(runtime, "ClearnameText", box, {{0.5f, 1.0f}, {0.0f, -80.0f}, {820.0f, 140.0f}},
                              local.Clearname, 88.0f, colors::kPrimary, true);
  local.nextstagenameText = label(runtime, "nextstagenameText", box, {{0.5f, 0.0f}, {0.0f, 120.0f}, {820.0f, 110.0f}},
                                  local.nextstagename, 58.0f, colors::kText);
  // Hidden only once its contents are built; the stored reference is what shows it later.
  screen.setActive(false);
  run.levelCompletedPanel = screen;
}

void buildGameOver(engine::Runtime& runtime, GameManager& menu, StageLocal& local) {
  engine::Object& screen = panel(runtime, "GameOverPanel");
  screen.getComponent<engine::UiRect>()->layer = kScreensLayer;
  engine::Object& box = card(runtime, "GameOverCard", screen, {{0.5f, 0.5f}, {0.0f, 0.0f}, {920.0f, 1100.0f}});
  local.FailednameText = label(runtime, "FailednameText", box, {{0.5f, 1.0f}, {0.0f, -70.0f}, {840.0f, 140.0f}},
                               local.Failedname, 96.0f, colors::kDanger, true);
  // Two columns, each 380 wide and centred 210 from the middle: this score on the left spans -400
  // to -20, the best score on the right 20 to 400. Each caption sits above its number.
  local.scorenameText = label(runtime, "scorenameText", box, {{0.5f, 1.0f}, {-210.0f, -250.0f}, {380.0f, 80.0f}},
                              local.scorename, 50.0f, colors::kDimText);
  menu.GameOverScoreText =
      label(runtime, "GameOverScoreText", box, {{0.5f, 1.0f}, {-210.0f, -340.0f}, {380.0f, 150.0f}}, "0", 120.0f,
            colors::kText, true);
  local.BestScoreText = label(runtime, "BestScoreText", box, {{0.5f, 1.0f}, {210.0f, -250.0f}, {380.0f, 80.0f}},
                              local.BestScore, 50.0f, colors::kDimText);
  menu.GameOverBestScoreText =
      label(runtime, "GameOverBestScoreText", box, {{0.5f, 1.0f}, {210.0f, -340.0f}, {380.0f, 150.0f}}, "0", 120.0f,
            colors::kPrimary, true);
  engine::Button& retry = button(runtime, "RetryButton", box, {{0.5f, 0.0f}, {0.0f, 300.0f}, {640.0f, 190.0f}},
                                 local.RETRY, colors::kPrimary, call(menu, &GameManager::GameReStart));
  // With no caption on the button, RETRYText is left as it was; the button itself still works.
  if (engine::Label* caption = captionOf(retry)) local.RETRYText = named(*caption, "RETRYText");
  engine::Button& toMenu = button(runtime, "GameOverMenuButton", box, {{0.5f, 0.0f}, {0.0f, 90.0f}, {640.0f, 150.0f}},
                                  local.Menu, colors::kSecondary, call(menu, &GameManager::MainScnen));
  if (engine::Label* caption = captionOf(toMenu)) local.MenuText1 = named(*caption, "MenuText1");
  screen.setActive(false);
  menu.gameoverPannel = screen;
}

}  // namespace

// StageLocal must already hold its starting texts, because the captions read them while they are
// built; buildGameScene calls giveStartingTexts first.
void buildGameHud(engine::Runtime& runtime, GameManager3& run, GameManager& menu, StageLocal& local,
                  const helix_rings::Colors& colors) {
  buildTopBar(runtime, run, local, colors);
  buildLevelCompleted(runtime, run, local);
  buildGameOver(runtime, menu, local);
}
