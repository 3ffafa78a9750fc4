/*
 * Puts game time back to normal speed as the component awakes.
 */
#include "modes/flappy/flight_clock.h"

#include "platform/core/runtime.h"

void FlightClock::awake() { engine::time().setTimeScale(1.0f); }
