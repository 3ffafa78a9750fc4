/*
 * Runs a small state machine that writes numbered steps to two stores. beginFrame acts on phase_,
 * and Waiting keeps it idle while a sign-in or report callback is pending. Each step saves the
 * preferences before it reports the achievement, so a kill between the two leaves the preferences
 * one step ahead; start then has the stored step reported again before counting on.
 */
#include "harness/store_writes/store_writer.h"

#include <memory>
#include <string>

#include "harness/store_writes/written_state.h"
#include "platform/app/app_services.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/online/game_services.h"
#include "platform/prefs/preference_store.h"

namespace {

void logLine(const std::string& line) { engine::log::info("store writes: " + line); }

}  // namespace

StoreWriter& StoreWriter::install(engine::Runtime& runtime, std::int32_t lastStep) {
  // The services own the writer and the runtime's system list gets only its address. The callbacks
  // capture `this` as well, so the writer must outlive any pending request.
  auto& writer = runtime.services().own(std::make_unique<StoreWriter>(lastStep));
  runtime.addSystem(&writer);
  return writer;
}

void StoreWriter::beginFrame(engine::InputState& /*input*/) {
  switch (phase_) {
    case Phase::Start: start(); break;
    case Phase::Report: report(step_); break;
    case Phase::Step: step(); break;
    case Phase::Waiting:
    case Phase::Done: break;
  }
}

void StoreWriter::start() {
  step_ = engine::prefs().getInt(store_writes::kCountKey, 0);
  if (step_ < 0 || step_ > lastStep_) {
    stop("the stored step is outside 0 to the last step");
    return;
  }
  logLine("continuing from " + std::to_string(step_));
  // Set before the request, so that a callback that runs at once has its phase kept.
  phase_ = Phase::Waiting;
  engine::gameServices().authenticate([this](bool signedIn) {
    if (!signedIn) {
      stop("no player is signed in");
      return;
    }
    // At step 0 nothing has been written yet, so there is no achievement to repeat.
    phase_ = step_ > 0 ? Phase::Report : Phase::Step;
  });
}

void StoreWriter::report(std::int32_t step) {
  phase_ = Phase::Waiting;
  engine::gameServices().reportProgress(
      store_writes::achievementOf(step), store_writes::progressOf(step), [this, step](bool accepted) {
        if (!accepted) {
          stop("achievements not saved " + std::to_string(step) + ": the report was refused");
          return;
        }
        logLine("achievements saved " + std::to_string(step));
        // A run that starts with the last step already stored also ends here: it repeats that
        // report and quits without writing a new step.
        if (step >= lastStep_) {
          logLine("done at step " + std::to_string(step));
          phase_ = Phase::Done;
          engine::app().quit();
          return;
        }
        phase_ = Phase::Step;
      });
}

void StoreWriter::step() {
  const std::int32_t next = step_ + 1;
  engine::PreferenceStore& store = engine::prefs();
  for (const auto& [key, value] : store_writes::preferencesAt(next)) store.setInt(key, value);
  if (!store.save()) {
    stop("preferences not saved " + std::to_string(next));
    return;
  }
  // Advances only after the save succeeded, so step_ does not run ahead of the saved preferences.
  step_ = next;
  logLine("preferences saved " + std::to_string(step_));
  report(step_);
}

void StoreWriter::stop(const std::string& why) {
  engine::log::warning("store writes: " + why + "; nothing more is written");
  phase_ = Phase::Done;
}
