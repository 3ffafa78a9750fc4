/*
 * Maps a step number to the call keys to refuse for it; failShareStep adds them all to the refused
 * calls. Keys are matched whole, prefix included: "class " for a lookup, "new " for a
 * construction, "field " for a static field, and none for a method call.
 */
#include "platform/bridge/share_steps.h"

#include <array>

namespace engine::bridge {
namespace {

constexpr std::array<std::string_view, 1> kIntentClass{"class android.content.Intent"};
constexpr std::array<std::string_view, 1> kNewIntent{"new android.content.Intent"};
// The first key stops the read of the action's name, the second the call that would set it; both
// are refused together.
constexpr std::array<std::string_view, 2> kAction{"field android.content.Intent.ACTION_SEND", "Intent.setAction"};
constexpr std::array<std::string_view, 1> kType{"Intent.setType"};
constexpr std::array<std::string_view, 1> kSubject{"field android.content.Intent.EXTRA_SUBJECT"};
constexpr std::array<std::string_view, 1> kText{"field android.content.Intent.EXTRA_TEXT"};
constexpr std::array<std::string_view, 2> kActivity{"class com.ringfall.engine.Engine",
                                                    "field com.ringfall.engine.Engine.currentActivity"};
constexpr std::array<std::string_view, 1> kChooser{"android.content.Intent.createChooser"};
constexpr std::array<std::string_view, 1> kStart{"Activity.startActivity"};

}  // namespace

std::span<const std::string_view> shareStepCalls(int step) {
  switch (step) {
    case 1: return kIntentClass;
    case 2: return kNewIntent;
    case 3: return kAction;
    case 4: return kType;
    case 5: return kSubject;
    case 6: return kText;
    case 7: return kActivity;
    case 8: return kChooser;
    case 9: return kStart;
    default: return {};
  }
}

}  // namespace engine::bridge
