#include <memory>

#include "platform/core/runtime.h"
#include "platform/prefs/preference_store.h"

namespace engine {

PreferenceStore& prefs() {
  Runtime* runtime = Runtime::current();
  if (!runtime) {
    // Code running outside any runtime (tools, early start-up) still gets a working store.
    static PreferenceStore detached;
    return detached;
  }
  if (auto* store = runtime->services().find<PreferenceStore>()) return *store;
  return runtime->services().own(std::make_unique<PreferenceStore>());
}

}  // namespace engine
