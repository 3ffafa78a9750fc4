/*
 * Gathers sign-in, achievements, opened addresses and clipboard into one object whose six keys are
 * present in every case; summarize merges them into its top level, where an equal key would be
 * overwritten. Without a status client, "signed_in" is false, "achievements" is empty and
 * "overlay" is null.
 */
#include "harness/report/services_report.h"

#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "platform/online/game_services_status.h"
#include "services/google_manager.h"

nlohmann::json servicesReport(engine::Runtime& runtime) {
  const auto* client = runtime.services().find<engine::GameServicesStatus>();
  nlohmann::json achievements = nlohmann::json::object();
  if (client) {
    for (const auto& [id, unlocked] : client->achievements()) achievements[id] = unlocked;
  }
  const auto overlay = client ? client->overlay() : std::nullopt;
  const GoogleManager* games = runtime.findFirst<GoogleManager>();
  // Null without a GoogleManager, and also when its LogText refers to nothing.
  const engine::Label* status = games ? games->LogText.get() : nullptr;
  const auto& clipboard = engine::app().clipboardText();
  return {
      {"signed_in", client && client->signedIn()},
      {"log_text", status ? nlohmann::json(status->text()) : nlohmann::json(nullptr)},
      {"achievements", achievements},
      {"overlay", overlay ? nlohmann::json(*overlay) : nlohmann::json(nullptr)},
      {"opened_urls", engine::app().openedUrls()},
      {"clipboard", clipboard ? nlohmann::json(*clipboard) : nlohmann::json(nullptr)},
  };
}
