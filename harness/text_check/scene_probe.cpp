/*
 * Builds one scene in a runtime of its own, steps it for two frames of a sixtieth of a second and
 * lends it to a callback, with log lines below error held back meanwhile. The runtime ends with
 * the call, so the callback must keep no pointer or reference into it.
 */
#include "harness/text_check/scene_probe.h"

#include <iostream>
#include <memory>

#include "game/pref_keys.h"
#include "platform/app/app_services.h"
#include "platform/core/log.h"
#include "platform/prefs/preference_store.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The first frame runs the fillings; the second lets whatever they started settle.
constexpr int kFrames = 2;

// What the fillings log about bad cells the report says better; errors still show.
class QuietLog {
 public:
  QuietLog()
      : previous_(engine::log::setSink([this](engine::LogLevel level, std::string_view message) {
          // Errors go to the sink that was set before, or to standard error when there was none.
          if (level != engine::LogLevel::Error) return;
          if (previous_) {
            previous_(level, message);
          } else {
            std::cerr << message << '\n';
          }
        })) {}
  ~QuietLog() { engine::log::setSink(previous_); }
  // The installed sink holds this object's address, so the object must stay where it was made.
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  engine::log::Sink previous_;
};

}  // namespace

bool probeScene(const SceneRegistry& registry, std::string_view scene, std::int32_t language,
                const std::function<void(engine::Runtime&)>& visit) {
  // Declared before the runtime, so it outlives it and also covers what the runtime logs while
  // being destroyed.
  const QuietLog quiet;
  engine::Runtime runtime;
  registry(runtime.scenes());
  if (!runtime.scenes().indexOf(scene)) return false;
  // The store is filled before the scene loads, so the scene's first code already finds the
  // language.
  auto& store = runtime.services().own(std::make_unique<engine::PreferenceStore>());
  store.setInt(pref_keys::kLanguageStats.name, language);
  runtime.services().own(std::make_unique<engine::AppServices>());
  runtime.loadSceneNow(scene);
  for (int i = 0; i < kFrames; ++i) runtime.runFrame(kFrame);
  visit(runtime);
  return true;
}
