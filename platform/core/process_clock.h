#pragma once

namespace engine {

// Milliseconds since the process began, its loading of libraries included: the kernel's start
// time of the process where it tells one (to its 10 ms tick), else since this library was loaded;
// in a browser page, since the page began to load.
double msSinceProcessStart();

}  // namespace engine
