#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/picture.h"

// The flight's pictures, generated procedurally once per process and shared by every scene life.
namespace flappy_art {

struct PipeColours {
  glm::vec4 base;
  glm::vec4 light;
  glm::vec4 dark;
  glm::vec4 edge;
};

struct PipeLook {
  engine::PicturePtr body;  // a strip across the pipe, stretched along it
  engine::PicturePtr cap;   // the rim at the gap's end
};

struct Art {
  // Wing up, level, down.
  std::vector<engine::PicturePtr> bird;
  std::vector<PipeLook> pipes;  // one look per pipe-pair template
  engine::PicturePtr floorTile;
  // Day, dusk and night.
  std::vector<engine::PicturePtr> skies;
  // 0 to 9, bold and outlined.
  std::vector<engine::PicturePtr> digits;
  engine::PicturePtr tapHint;
  engine::PicturePtr restartButton;
};

const Art& art();

// The parts, each drawn on its own.
std::vector<engine::PicturePtr> drawBird();
PipeLook drawPipe(const PipeColours& colours);
engine::PicturePtr drawFloorTile();
std::vector<engine::PicturePtr> drawSkies();
std::vector<engine::PicturePtr> drawDigits();
engine::PicturePtr drawTapHint();
engine::PicturePtr drawRestartButton();

}  // namespace flappy_art
