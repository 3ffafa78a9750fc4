/*
 * Builds a JSON object of play counts by sound name.
 */
#include "app/sound_report.h"

#include "helix/audio_manager.h"

nlohmann::json soundReport() {
  nlohmann::json report = nlohmann::json::object();
  if (const AudioManager* registry = AudioManager::instance.get()) {
    for (const Sound& sound : registry->sounds) report[sound.name] = 0;
  }
  // Runs second so that counts replace the zeros.
  for (const auto& [name, count] : AudioManager::plays()) report[name] = count;
  return report;
}
