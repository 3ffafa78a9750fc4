/*
 * Runs one frame of an empty runtime, expecting only that it finishes.
 */
#include <gtest/gtest.h>
#include "platform/core/runtime.h"
TEST(Smoke, Runs) { engine::Runtime rt; rt.runFrame(0.016f); }
