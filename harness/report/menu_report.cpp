/*
 * Turns live runtime state into the menu parts of the end-of-run JSON. The label and button
 * functions walk the objects the runtime visits, the panel function finds one script of each kind
 * and tests the panels it refers to, and the banner function asks the local ad client when that is
 * the one registered. The language function takes no runtime and works from the preferences and
 * the device language. The functions share no state, so they can be called in any order.
 */
#include "harness/report/menu_report.h"

#include <initializer_list>

#include "game/pref_keys.h"
#include "helix/game_manager3.h"
#include "localization/language_table.h"
#include "modes/flappy/flappy_script.h"
#include "modes/throw/game_controller.h"
#include "platform/app/app_services.h"
#include "platform/core/runtime.h"
#include "platform/online/local_banner_ads.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/widgets.h"
#include "services/ad_units.h"
#include "shell/game_manager.h"
#include "shell/main_manager.h"

namespace {

// A reference that resolves to nothing is skipped. The test is on the hierarchy, so a panel that
// is itself active under an inactive parent is left out too.
void addIfShown(nlohmann::json& names, const engine::ObjectRef& panel) {
  const engine::Object* o = panel.get();
  if (o && o->activeInHierarchy()) names.push_back(o->name());
}

}  // namespace

nlohmann::json languageReport() {
  const std::int32_t stored =
      engine::prefs().getInt(pref_keys::kLanguageStats.name, pref_keys::kLanguageStats.defaultValue);
  // The choice is worked out again from the stored number and the device language, not read from a
  // menu, so it needs no menu in the scene.
  const Language* selected = selectLanguage(stored, engine::app().deviceLanguage());
  return selected ? nlohmann::json(std::string(selected->key)) : nlohmann::json(nullptr);
}

nlohmann::json labelReport(engine::Runtime& runtime) {
  nlohmann::json labels = nlohmann::json::object();
  runtime.forEachObject([&](const engine::Object& object) {
    // Objects with the same name share one key, so the label visited last wins.
    if (const auto* label = object.getComponent<engine::Label>()) labels[object.name()] = label->text();
  });
  return labels;
}

nlohmann::json disabledButtons(engine::Runtime& runtime) {
  nlohmann::json names = nlohmann::json::array();
  runtime.forEachObject([&](const engine::Object& object) {
    const auto* button = object.getComponent<engine::Button>();
    if (button && !button->interactable) names.push_back(object.name());
  });
  return names;
}

nlohmann::json bannerReport(engine::Runtime& runtime) {
  // Null when no banner client is registered and also when it is of another kind; both slots then
  // keep false and zeros.
  const auto* local =
      dynamic_cast<const engine::LocalBannerAdClient*>(runtime.services().find<engine::BannerAdClient>());
  nlohmann::json report = nlohmann::json::object();
  for (auto [slot, unit] : {std::pair{"top", ad_units::kTopBanner}, std::pair{"middle", ad_units::kMiddleBanner}}) {
    nlohmann::json entry{{"shown", false}, {"loads", 0}, {"views", 0}};
    if (local) {
      const auto views = local->recordsFor(unit);
      entry["views"] = views.size();
      if (!views.empty()) {
        // Only the first record gives the shown flag and the loads, while "views" counts them all:
        // with three records it is 3, whatever the later two hold.
        entry["shown"] = views.front()->shown();
        entry["loads"] = views.front()->loads;
      }
    }
    report[slot] = entry;
  }
  return report;
}

// A script that the scene lacks adds nothing, so an empty array can mean no menu or no open panel.
nlohmann::json shownPanels(engine::Runtime& runtime) {
  nlohmann::json names = nlohmann::json::array();
  if (const auto* menu = runtime.findFirst<MainManager>()) {
    for (const auto* panel : {&menu->helpObj, &menu->GoogleObj, &menu->EscapeExitPannel, &menu->languageObj,
                              &menu->languageConfirmObj, &menu->gamesObj})
      addIfShown(names, *panel);
  }
  if (const auto* menu = runtime.findFirst<GameManager>()) {
    for (const auto* panel :
         {&menu->gameoverPannel, &menu->StopObj, &menu->HelpObj, &menu->MainMenuObj, &menu->MainRestartObj})
      addIfShown(names, *panel);
  }
  if (const auto* run = runtime.findFirst<GameManager3>()) addIfShown(names, run->levelCompletedPanel);
  if (const auto* game = runtime.findFirst<GameController>()) {
    for (const auto* panel : {&game->GameOverPannel, &game->PausePannel}) addIfShown(names, *panel);
  }
  if (const auto* bird = runtime.findFirst<FlappyScript>()) {
    addIfShown(names, bird->IntroGUI);
    addIfShown(names, bird->DeathGUI);
  }
  return names;
}
