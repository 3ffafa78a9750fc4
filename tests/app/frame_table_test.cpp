// The frame's order as the game's systems take their places in it, against the table of "The
// frame" in docs/architecture.md: whoever moves a system or adds one changes the notes with it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/autoplay/autoplay_bot.h"
#include "harness/autoplay/flappy_bot.h"
#include "harness/autoplay/run_tally.h"
#include "harness/autoplay/throw_bot.h"
#include "harness/autoplay/throw_tally.h"
#include "harness/input_script/input_player.h"
#include "harness/store_writes/store_writer.h"
#include "platform/app/null_renderer.h"
#include "platform/app/sdl/game_window.h"
#include "platform/core/runtime.h"
#include "platform/online/local_game_services.h"
#include "platform/physics2d/physics_world2d.h"
#include "platform/physics3d/physics_world.h"
#include "platform/ui/ui_input.h"
#include "tests/support/notes_table.h"

namespace {

// "phase | rank | place | systems", one row a place, in the order the frame runs them.
std::vector<std::string> printFrame(const engine::Runtime& runtime) {
  std::vector<std::string> rows;
  std::optional<engine::FramePlace> last;
  for (const engine::System* system : runtime.systems()) {
    const engine::FramePlace place = system->place();
    if (last && !(*last < place) && !(place < *last)) {
      rows.back() += ", " + std::string(system->name());
      continue;
    }
    last = place;
    rows.push_back(std::string(engine::phaseName(place.phase)) + " | " + std::to_string(place.rank) + " | " +
                   std::string(place.name) + " | " + std::string(system->name()));
  }
  return rows;
}

// Every system the game and its harness put into a frame, made the way the game makes them but
// added roughly back to front: the places, not the set-up, decide the order. Within a place the
// systems come in the order the game adds them. A run has one renderer; both are here.
TEST(FrameTable, TheFrameRunsItsSystemsInTheOrderTheNotesGive) {
  engine::Runtime runtime;
  engine::UiInput ui(runtime);
  engine::PhysicsWorld2D::of(runtime);
  engine::PhysicsWorld::of(runtime);
  engine::LocalGameServices::install(runtime, {});
  runtime.addSystem(&ui);
  StoreWriter::install(runtime, 1);
  AutoplayBot::install(runtime, std::nullopt);
  ThrowBot::install(runtime);
  FlappyBot::install(runtime);
  RunTally::of(runtime);
  ThrowTally::of(runtime);
  InputScriptPlayer player(runtime, input_script::Script{}, &ui);
  runtime.addSystem(&player);
  std::string error;
  const auto window = engine::sdl::GameWindow::open(runtime, &ui, {.offscreen = true}, error);
  ASSERT_TRUE(window) << error;
  window->attach();
  engine::NullRenderer headless(runtime, &ui);
  runtime.addSystem(&headless);

  const std::vector<std::string> table = testing_support::notesTable("## The frame");
  ASSERT_FALSE(table.empty()) << "docs/architecture.md has no place table under \"## The frame\"";
  const std::vector<std::string> frame = printFrame(runtime);
  EXPECT_EQ(frame, table) << "the table of \"## The frame\" should read:\n" << testing_support::asMarkdown(frame);

  runtime.removeSystem(&headless);
  runtime.removeSystem(&player);
  runtime.removeSystem(&ui);
  window->detach();
}

}  // namespace
