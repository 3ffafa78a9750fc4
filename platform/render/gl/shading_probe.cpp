/*
 * Turns comma-separated words into a ShadingProbe and back into text. Each word is matched against
 * the fixed words, or split into a verb and a part name; what matches nothing is collected so that
 * the environment's reader can warn about it. One table of part names serves both directions, so
 * the description of a parsed probe parses back to the same probe.
 */
#include "platform/render/gl/shading_probe.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "platform/core/log.h"

namespace engine::gl {
namespace {

constexpr std::array<std::pair<std::string_view, ShadingProbe::Part>, 4> kParts = {{
    {"background", ShadingProbe::Background},
    {"meshes", ShadingProbe::Meshes},
    {"sprites", ShadingProbe::Sprites},
    {"ui", ShadingProbe::Ui},
}};
constexpr unsigned kAllParts =
    ShadingProbe::Background | ShadingProbe::Meshes | ShadingProbe::Sprites | ShadingProbe::Ui;

// The parts a "flat..." or "skip..." word names after its verb: "" for all of them.
bool partsOf(std::string_view rest, unsigned& parts) {
  if (rest.empty()) {
    parts |= kAllParts;
    return true;
  }
  // The dash is required: "flatui" leaves "ui" here and counts as unknown.
  if (!rest.starts_with('-')) return false;
  rest.remove_prefix(1);
  for (const auto& [name, part] : kParts) {
    if (rest == name) {
      // Parts add up over several words: "flat-meshes,flat-ui" gives 2 | 8 = 10.
      parts |= part;
      return true;
    }
  }
  return false;
}

bool apply(std::string_view word, ShadingProbe& p) {
  if (word == "no-dither") return p.noDither = true;
  if (word == "no-fog") return p.noFog = true;
  if (word == "wait") return p.waitForPixels = true;
  if (word.starts_with("flat")) return partsOf(word.substr(4), p.flat);
  if (word.starts_with("skip")) return partsOf(word.substr(4), p.skipped);
  return false;
}

}  // namespace

std::string ShadingProbe::describe() const {
  std::string out;
  const auto add = [&](std::string_view word) {
    if (!out.empty()) out += ',';
    out += word;
  };
  for (const auto& [verb, parts] : {std::pair<std::string_view, unsigned>{"flat", flat}, {"skip", skipped}}) {
    // All four bits (15) shorten to the bare verb, which partsOf reads back as every part.
    if (parts == kAllParts) {
      add(verb);
      continue;
    }
    for (const auto& [name, part] : kParts)
      if (parts & part) add(std::string(verb) + "-" + std::string(name));
  }
  if (noDither) add("no-dither");
  if (noFog) add("no-fog");
  if (waitForPixels) add("wait");
  return out;
}

ParsedProbe parseShadingProbe(std::string_view words) {
  ParsedProbe parsed;
  while (!words.empty()) {
    const std::size_t comma = words.find(',');
    const std::string_view word = words.substr(0, comma);
    // Empty words are passed over, so "flat,,wait" or a trailing comma reports nothing unknown.
    if (!word.empty() && !apply(word, parsed.probe)) parsed.unknown.emplace_back(word);
    // The last word has no comma after it: npos + 1 would wrap to 0 and parse the same word for
    // ever, so the rest is emptied instead.
    words = comma == std::string_view::npos ? std::string_view{} : words.substr(comma + 1);
  }
  return parsed;
}

ShadingProbe shadingProbeFromEnvironment() {
  const char* words = std::getenv("RINGFALL_SHADING");
  if (!words) return {};
  ParsedProbe parsed = parseShadingProbe(words);
  for (const std::string& word : parsed.unknown) log::warning("RINGFALL_SHADING: unknown word '" + word + "' left out");
  if (parsed.probe.any()) log::info("renderer: shading probe in force: " + parsed.probe.describe());
  return parsed.probe;
}

}  // namespace engine::gl
