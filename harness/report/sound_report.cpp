#include "harness/report/sound_report.h"

#include "helix/audio_manager.h"
#include "modes/flappy/flappy_script.h"
#include "platform/core/runtime.h"

nlohmann::json soundReport() {
  nlohmann::json report = nlohmann::json::object();
  if (const AudioManager* registry = AudioManager::instance.get()) {
    for (const Sound& sound : registry->sounds) report[sound.name] = 0;
  }
  const engine::Runtime* runtime = engine::Runtime::current();
  if (const FlappyScript* bird = runtime ? runtime->findFirst<FlappyScript>() : nullptr) {
    for (const engine::ClipPtr* clip : {&bird->FlyAudioClip, &bird->ScoredAudioClip, &bird->DeathAudioClip})
      if (*clip) report[(*clip)->name()] = 0;
  }
  for (const auto& [name, count] : AudioManager::plays()) report[name] = count;
  for (const auto& [name, count] : FlappyScript::plays()) report[name] = count;
  return report;
}
