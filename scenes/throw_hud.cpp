/*
 * Builds the ball-throw mode's on-screen interface: a top row with counters, pause button and
 * hint, then a pause panel and a game-over panel. Each builder creates its objects and hands the
 * ones that change during play to the game controller or the cues. Fixed captions are created in
 * English and also recorded with a table row in the shared label list, while numbers get no row.
 * Both panels are left inactive, and their buttons call the controller, except the two menu
 * buttons, which run the caller's function. The controller's timer is read during the build, so it
 * must hold its starting value by then.
 */
#include "scenes/throw_hud.h"

#include <string>

#include "localization/table_labels.h"
#include "modes/throw/game_controller.h"
#include "modes/throw/throw_cues.h"
#include "platform/core/runtime.h"
#include "scenes/text_rows.h"
#include "scenes/ui_kit/ui_kit.h"

namespace {

using namespace ui_kit;

constexpr int kPanelLayer = 10;
// Clear of the top banner and of the pause button in the top-right corner.
constexpr float kRowTop = -400.0f;
constexpr glm::vec4 kHudCard{0.08f, 0.06f, 0.20f, 0.72f};
constexpr glm::vec4 kHintCard{0.03f, 0.02f, 0.09f, 0.9f};

// Only appends to the list; at this point the label still shows the English text it was created
// with.
void textOf(TableLabels& texts, engine::Label& label, std::size_t row) { texts.entries.push_back({label, row, {}}); }

// A caption over a number, on a card of its own.
engine::Label& counter(engine::Runtime& runtime, engine::Object& hud, const char* name, float x, std::size_t row,
                       const char* caption, const std::string& value, TableLabels& texts, glm::vec4 color) {
  // The three callers place their cards at x = -350, 0 and 350; with a width of 300 that leaves a
  // gap of 50 between neighbours.
  engine::Object& box = node(runtime, std::string(name) + "Card", &hud, {{0.5f, 1.0f}, {x, kRowTop}, {300.0f, 220.0f}});
  auto& face = box.addComponent<engine::Image>();
  face.color = kHudCard;
  face.cornerRadius = kCornerRadius;
  // The card is no target for touches, so a swipe over it is not caught by the HUD.
  face.raycastTarget = false;
  textOf(texts,
         label(runtime, std::string(name) + "Caption", box, {{0.5f, 1.0f}, {0.0f, -18.0f}, {280.0f, 60.0f}}, caption,
               42.0f, colors::kDimText, true),
         row);
  // Only the caption was given a row. This label holds a number, and the caller keeps the
  // reference to change it later.
  return label(runtime, name, box, {{0.5f, 0.0f}, {0.0f, 14.0f}, {280.0f, 130.0f}}, value, 104.0f, color, true);
}

void buildTopRow(engine::Runtime& runtime, GameController& game, ThrowCues& cues, TableLabels& texts,
                 std::int32_t storedBest) {
  engine::Object& hud = runtime.createObject("Hud");
  // The root fills the screen, so the anchors of the cards, button and hint below refer to the
  // screen's edges.
  hud.addComponent<engine::UiRect>().stretch = true;
  game.scoreText =
      counter(runtime, hud, "ScoreText", -350.0f, localgameplay_rows::kScore, "SCORE", "0", texts, colors::kText);
  engine::Label& timer = counter(runtime, hud, "TimerText", 0.0f, localgameplay_rows::kTime, "TIME",
                                 wholeSeconds(game.Timer), texts, colors::kText);
  game.TimerText = timer;
  // Read back from the label, so it stays right if the colour passed to the counter changes.
  cues.timerColor = timer.color;
  cues.warningColor = colors::kDanger;
  cues.bestText = counter(runtime, hud, "BestText", 350.0f, localgameplay_rows::kBest, "BEST",
                          std::to_string(storedBest), texts, colors::kPrimary);
  // The label above got this value as text; the cues also need it as a number.
  cues.storedBest = storedBest;

  // The two capital letters stand in for a pause sign and are the same in any language, so no row
  // is recorded.
  button(runtime, "PauseButton", hud, {{1.0f, 1.0f}, {-40.0f, -190.0f}, {150.0f, 150.0f}}, "II", colors::kSecondary,
         call(game, &GameController::PauseButton));

  // Between the counters and the board, on a backing dark enough to read over the netting.
  engine::Object& hint = node(runtime, "ThrowHint", &hud, {{0.5f, 1.0f}, {0.0f, kRowTop - 238.0f}, {960.0f, 150.0f}});
  auto& hintFace = hint.addComponent<engine::Image>();
  hintFace.color = kHintCard;
  hintFace.cornerRadius = kCornerRadius;
  hintFace.raycastTarget = false;
  textOf(texts,
         label(runtime, "ThrowHintText", hint, {{0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 136.0f}},
               "Flick the ball into the hoop before time runs out. Every basket resets the clock.", 44.0f),
         localgameplay_rows::kThrowHint);
  // The cues get the whole card, not just its label, so hiding the hint takes the dark backing
  // with it.
  cues.hint = hint;
}

// Returns the full screen, not the card, because the screen is what gets switched on and off;
// cardOf finds the card again.
engine::Object& panelWithCard(engine::Runtime& runtime, const char* name, glm::vec2 size) {
  engine::Object& screen = panel(runtime, name);
  screen.getComponent<engine::UiRect>()->layer = kPanelLayer;
  card(runtime, std::string(name) + "Card", screen, {{0.5f, 0.5f}, {0.0f, 0.0f}, size});
  return screen;
}

// Relies on the card being the screen's first child. Pass only a screen from panelWithCard:
// front() on an empty list is undefined, and a child added ahead of the card would be returned in
// its place.
engine::Object& cardOf(engine::Object& screen) { return *screen.children().front(); }

// A button without a caption label gives null here, and then no row is recorded.
void captionRow(TableLabels& texts, engine::Button& button, std::size_t row) {
  if (engine::Label* caption = captionOf(button)) textOf(texts, *caption, row);
}

void buildPause(engine::Runtime& runtime, GameController& game, TableLabels& texts,
                const std::function<void()>& toMainMenu) {
  engine::Object& screen = panelWithCard(runtime, "PausePannel", {900.0f, 720.0f});
  engine::Object& box = cardOf(screen);
  textOf(texts,
         label(runtime, "PauseTitle", box, {{0.5f, 1.0f}, {0.0f, -90.0f}, {800.0f, 130.0f}}, "PAUSED", 84.0f,
               colors::kText, true),
         localgameplay_rows::kPaused);
  captionRow(texts,
             button(runtime, "ContinueButton", box, {{0.5f, 0.0f}, {0.0f, 290.0f}, {640.0f, 190.0f}}, "CONTINUE",
                    colors::kPrimary, call(game, &GameController::PauseContinue)),
             localgameplay_rows::kContinue);
  captionRow(texts,
             button(runtime, "PauseMenuButton", box, {{0.5f, 0.0f}, {0.0f, 100.0f}, {640.0f, 150.0f}}, "MAIN MENU",
                    colors::kSecondary, toMainMenu),
             localgameplay_rows::kMainMenu);
  // Hidden only once its contents are built. The controller gets the screen itself, so one switch
  // covers the card, title and both buttons.
  screen.setActive(false);
  game.PausePannel = screen;
}

void buildGameOver(engine::Runtime& runtime, GameController& game, TableLabels& texts,
                   const std::function<void()>& toMainMenu) {
  engine::Object& screen = panelWithCard(runtime, "GameOverPannel", {920.0f, 1060.0f});
  engine::Object& box = cardOf(screen);
  textOf(texts,
         label(runtime, "GameOverTitle", box, {{0.5f, 1.0f}, {0.0f, -80.0f}, {840.0f, 140.0f}}, "GAME OVER", 96.0f,
               colors::kDanger, true),
         localgameplay_rows::kGameOver);
  // Puts a caption and a number at the same x and returns the number's label. The return type is
  // written out because a deduced one would drop the reference and yield a copy instead of the
  // label on screen.
  const auto column = [&](const char* captionName, const char* caption, std::size_t row, const char* valueName, float x,
                          glm::vec4 color) -> engine::Label& {
    textOf(texts,
           label(runtime, captionName, box, {{0.5f, 1.0f}, {x, -250.0f}, {380.0f, 80.0f}}, caption, 50.0f,
                 colors::kDimText),
           row);
    return label(runtime, valueName, box, {{0.5f, 1.0f}, {x, -350.0f}, {380.0f, 160.0f}}, "0", 128.0f, color, true);
  };
  // Columns 380 wide at x = -210 and 210 stand 420 apart, which leaves 40 between them.
  game.socreText2 =
      column("GameOverScoreCaption", "SCORE", localgameplay_rows::kScore, "socreText2", -210.0f, colors::kText);
  // Starts at "0" like the score: the stored best goes only to the top row, not to this builder.
  game.BestScoreText =
      column("GameOverBestCaption", "BEST", localgameplay_rows::kBest, "BestScoreText", 210.0f, colors::kPrimary);
  captionRow(texts,
             button(runtime, "RetryButton", box, {{0.5f, 0.0f}, {0.0f, 300.0f}, {640.0f, 190.0f}}, "RETRY",
                    colors::kPrimary, call(game, &GameController::GameOverReStart)),
             localgameplay_rows::kRetry);
  captionRow(texts,
             button(runtime, "GameOverMenuButton", box, {{0.5f, 0.0f}, {0.0f, 100.0f}, {640.0f, 150.0f}}, "MAIN MENU",
                    colors::kSecondary, toMainMenu),
             localgameplay_rows::kMainMenu);
  screen.setActive(false);
  game.GameOverPannel = screen;
}

}  // namespace

void buildThrowHud(engine::Runtime& runtime, GameController& game, ThrowCues& cues, TableLabels& texts,
                   std::int32_t storedBest, std::function<void()> toMainMenu) {
  // Must name the table that the rows recorded by the three builders belong to; they all come from
  // localgameplay_rows.
  texts.table = "localgameplay";
  buildTopRow(runtime, game, cues, texts, storedBest);
  // The menu function is passed on without being moved, since the game-over panel needs it again.
  buildPause(runtime, game, texts, toMainMenu);
  buildGameOver(runtime, game, texts, toMainMenu);
}
