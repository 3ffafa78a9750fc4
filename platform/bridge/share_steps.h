#pragma once

#include <span>
#include <string_view>

namespace engine::bridge {

// The game shares its store link on the phone in numbered steps: 1 the intent class; 2 a new
// intent; 3 its action, ACTION_SEND; 4 its type; 5 the subject extra; 6 the text extra; 7 the
// activity, through the engine's class; 8 the chooser; 9 starting it; 10 giving every reference
// back. These are the framework calls that make a step fail, named as the simulated framework
// keys them (see SimulatedAndroid::failCalls): a step's own calls, less those an earlier step
// makes too (steps 5 and 6 both call putExtra, so each fails through the field it reads). Empty
// for step 10, which calls no framework method, and for numbers that are no step.
std::span<const std::string_view> shareStepCalls(int step);

}  // namespace engine::bridge
