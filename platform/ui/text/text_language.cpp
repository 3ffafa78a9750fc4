/*
 * Keeps one language key for the whole process, created on first use.
 */
#include "platform/ui/text/text_language.h"

namespace engine {
namespace {
std::string& current() {
  static std::string language;
  return language;
}
}  // namespace

void setTextLanguage(std::string_view key) { current() = std::string(key); }
// The reference shows later changes of the language; copy it to keep the present key.
const std::string& textLanguage() { return current(); }

}  // namespace engine
