#pragma once

namespace engine {

// Milliseconds since the process began, its loading of libraries included: the kernel's start
// time of the process where it tells one (to its 10 ms tick), else since this library was loaded.
double msSinceProcessStart();

}  // namespace engine
