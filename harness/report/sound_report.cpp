/*
 * Seeds the known sound names with 0 and then writes the tally's counts over them. The order
 * matters: seeding last would wipe the counts.
 */
#include "harness/report/sound_report.h"

#include "helix/audio_manager.h"
#include "modes/flappy/flappy_script.h"
#include "platform/audio/play_tally.h"
#include "platform/core/runtime.h"

nlohmann::json soundReport(engine::Runtime& runtime) {
  nlohmann::json report = nlohmann::json::object();
  if (const AudioManager* registry = AudioManager::instance.get()) {
    for (const Sound& sound : registry->sounds) report[sound.name] = 0;
  }
  if (const FlappyScript* bird = runtime.findFirst<FlappyScript>()) {
    for (const engine::ClipPtr* clip : {&bird->FlyAudioClip, &bird->ScoredAudioClip, &bird->DeathAudioClip})
      if (*clip) report[(*clip)->name()] = 0;
  }
  // A played name that was not seeded gets its own entry here.
  for (const auto& [name, count] : engine::PlayTally::of(runtime).plays()) report[name] = count;
  return report;
}
