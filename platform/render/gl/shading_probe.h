#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::gl {

// A benchmark's way of seeing what the frame's shading costs: the same draws with some programs
// swapped for a constant colour (the cost of rasterising and writing their pixels at all), the
// dither or the fog left out, or some parts not drawn. Read from the environment's
// RINGFALL_SHADING, words separated by commas; players never set it.
struct ShadingProbe {
  enum Part : unsigned { Background = 1u, Meshes = 2u, Sprites = 4u, Ui = 8u };
  unsigned flat = 0;     // parts drawn in a constant colour
  unsigned skipped = 0;  // parts left out
  bool noDither = false;
  bool noFog = false;
  // One pixel read back after each frame: a real wait where the driver's finish returns early
  // (a browser's WebGL).
  bool waitForPixels = false;

  bool any() const { return flat || skipped || noDither || noFog || waitForPixels; }
  bool isFlat(Part p) const { return (flat & p) != 0; }
  bool isSkipped(Part p) const { return (skipped & p) != 0; }
  // The words in force, in a fixed order; empty for none.
  std::string describe() const;
};

struct ParsedProbe {
  ShadingProbe probe;
  std::vector<std::string> unknown;  // words left out
};

// "flat" (every part), "flat-background", "flat-meshes", "flat-sprites", "flat-ui", the same with
// "skip-", "no-dither", "no-fog", "wait".
ParsedProbe parseShadingProbe(std::string_view words);

// The environment's probe (none when RINGFALL_SHADING is unset), its unknown words logged.
ShadingProbe shadingProbeFromEnvironment();

}  // namespace engine::gl
