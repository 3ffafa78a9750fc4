#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The platform log. Lines go to standard error unless a sink is installed (tests capture them).
namespace log {
void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);
void write(LogLevel level, std::string_view message);

using Sink = std::function<void(LogLevel, std::string_view)>;
// Installs a sink and returns the previous one; an empty sink restores standard error.
Sink setSink(Sink sink);
}  // namespace log

}  // namespace engine
