/*
 * Builds the flight's surroundings: sky, floor, pipe spawner and remover, and score digits. These
 * hang from the camera at fixed offsets and so keep their place on screen, while the pipes are
 * described as templates handed to the spawner. Depth comes from the distance ahead of the camera
 * and drawing order from explicit sorting numbers. Colliders and tags are set here together with
 * the pictures, so both must be kept to the same layout sizes.
 */
#include "scenes/flappy_world.h"

#include <string>

#include "modes/flappy/floor_move_script.h"
#include "modes/flappy/pipe_destroyer_script.h"
#include "modes/flappy/random_background_script.h"
#include "modes/flappy/score_manager_script.h"
#include "modes/flappy/spawner_script.h"
#include "platform/core/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/art/flappy_art.h"
#include "scenes/art/flappy_layout.h"

namespace flappy_world {
namespace {

namespace layout = flappy_layout;

engine::SpriteRenderer& sprite(engine::Object& object, engine::PicturePtr picture, glm::vec2 size, int order) {
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  renderer.picture = std::move(picture);
  renderer.size = size;
  renderer.sortingOrder = order;
  return renderer;
}

// Under the camera, `ahead` units in front of it.
engine::Object& onScreen(engine::Runtime& runtime, std::string name, engine::Object& camera, glm::vec2 at,
                         float ahead = layout::kPlaneAhead) {
  // Parented to the camera, so `at` is measured from the middle of the view. With the camera at z
  // = -10, the default of 10 ahead puts the object at world z = 0.
  engine::Object& object = runtime.createObject(std::move(name), &camera);
  object.setLocalPosition({at.x, at.y, ahead});
  return object;
}

// One pipe reaching away from the gap: up (`up` = 1) or down (-1), its rim at the gap.
void addPipe(engine::Runtime& runtime, engine::Object& pair, const char* name, float up,
             const flappy_art::PipeLook& look) {
  engine::Object& pipe = runtime.createObject(name, &pair);
  pipe.setTag("Pipe");
  // Half the gap plus half the pipe: (1.25 + 3.2) / 2 = 2.225. The pipe's near end is then at
  // 2.225 - 1.6 = 0.625, exactly half the gap from the middle.
  const float middle = up * (layout::kGap + layout::kPipeLength) * 0.5f;
  pipe.setLocalPosition({0.0f, middle, 0.0f});
  auto& collider = pipe.addComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  // One collider serves body and rim along the whole length, 0.34 wide: a little narrower than the
  // rim and wider than the body.
  collider.size = {layout::kCapWidth - 0.02f, layout::kPipeLength};
  engine::Object& body = runtime.createObject(std::string(name) + " body", &pipe);
  sprite(body, look.body, {layout::kPipeWidth, layout::kPipeLength}, order::kPipe);
  engine::Object& cap = runtime.createObject(std::string(name) + " cap", &pipe);
  // Moves the rim to the end facing the gap: 1.52 from the pipe's middle plus half the rim, 0.08,
  // meets the pipe's end at 1.6.
  cap.setLocalPosition({0.0f, -up * (layout::kPipeLength - layout::kCapHeight) * 0.5f, 0.0f});
  // One order above the body, which runs on beneath the rim. The upper pipe flips the shared
  // picture so that its two rims mirror each other.
  sprite(cap, look.cap, {layout::kCapWidth, layout::kCapHeight}, order::kPipe + 1).flipY = up > 0.0f;
}

// A pair of pipes around a gap, the gap's scoring zone a thin strip across its middle.
engine::Template pipePair(std::string name, const flappy_art::PipeLook& look) {
  // `look` is captured by copy because the template keeps the builder after this function has
  // returned.
  return engine::Template(std::move(name), [look](engine::Object& root) {
    engine::Runtime& runtime = root.runtime();
    addPipe(runtime, root, "PipeTop", 1.0f, look);
    addPipe(runtime, root, "PipeBottom", -1.0f, look);
    engine::Object& gap = runtime.createObject("Gap", &root);
    gap.setTag("Pipeblank");
    auto& zone = gap.addComponent<engine::BoxCollider2D>();
    zone.isTrigger = true;
    // As tall as the gap, so the bird crosses it at whatever height it passes between the pipes.
    zone.size = {0.06f, layout::kGap};
  });
}

}  // namespace

void addBackground(engine::Runtime& runtime, engine::Object& camera) {
  const auto& art = flappy_art::art();
  engine::Object& sky = onScreen(runtime, "Background", camera, {0.0f, 0.0f}, layout::kPlaneAhead + 5.0f);
  // The sky is 2.76 by 4.9 units against a view of 2.7 by 4.8, leaving a narrow margin on each
  // side. It lies five units behind the plane of the bird.
  sprite(sky, art.skies.front(), {2.0f * layout::kViewHalfWidth + 0.06f, 2.0f * layout::kViewHalfHeight + 0.1f},
         order::kSky);
  sky.addComponent<RandomBackgroundScript>().Backgrounds = art.skies;
}

void addFloor(engine::Runtime& runtime, engine::Object& camera) {
  // The object's origin is the ground's surface; the collider and the tiles are both shifted down
  // by half the depth to put their tops on it.
  engine::Object& floor = onScreen(runtime, "Floor", camera, {0.0f, layout::kFloorTop});
  floor.setTag("Floor");
  floor.addComponent<FloorMoveScript>();
  // Wide enough to cover the view from anywhere between 0 and -3.9 along its way.
  const float reach = layout::kViewHalfWidth + 3.9f + layout::kFloorTile;
  auto& ground = floor.addComponent<engine::BoxCollider2D>();
  // Unlike the pipes and zones, this collider is not made a trigger.
  ground.size = {2.0f * reach, layout::kFloorDepth};
  ground.offset = {0.0f, -layout::kFloorDepth * 0.5f};
  // The reach is 1.35 + 3.9 + 0.78 = 6.03, so 12.06 / 0.78 = 15.46 is cut to 15 and the added tile
  // makes 16. Without it the right end would fall short of the reach.
  const int tiles = static_cast<int>(2.0f * reach / layout::kFloorTile) + 1;
  for (int i = 0; i < tiles; ++i) {
    engine::Object& tile = runtime.createObject("FloorTile", &floor);
    tile.setLocalPosition(
        {-reach + (static_cast<float>(i) + 0.5f) * layout::kFloorTile, -layout::kFloorDepth * 0.5f, 0.0f});
    sprite(tile, flappy_art::art().floorTile, {layout::kFloorTile, layout::kFloorDepth}, order::kFloor);
  }
}

void addPipes(engine::Runtime& runtime, engine::Object& camera) {
  const auto& art = flappy_art::art();
  engine::Object& spawner = onScreen(runtime, "Spawner", camera, layout::kSpawner);
  // Both templates have the same shape and differ in colours only.
  spawner.addComponent<SpawnerScript>().SpawnObjects = {pipePair("PipePair", art.pipes[0]),
                                                        pipePair("PipePairRed", art.pipes[1])};
  // At x = -1.95 with a strip 0.1 wide, a pipe's collider first touches it with the pair's middle
  // at -1.73. The rim's right edge is then at -1.55, already past the view's edge at -1.35.
  engine::Object& remover = onScreen(runtime, "PipeDestroyer", camera, {layout::kDestroyerX, 0.0f});
  auto& zone = remover.addComponent<engine::BoxCollider2D>();
  zone.isTrigger = true;
  // Twice the view's height, so pairs spawned at differing heights still meet it.
  zone.size = {0.1f, 4.0f * layout::kViewHalfHeight};
  remover.addComponent<PipeDestroyerScript>();
}

void addScore(engine::Runtime& runtime, engine::Object& camera) {
  const auto& art = flappy_art::art();
  engine::Object& digits =
      onScreen(runtime, "ScoreDigits", camera, {0.0f, layout::kDigitY}, layout::kPlaneAhead - 0.5f);
  const auto place = [&](const char* name, float x) -> engine::SpriteRenderer& {
    engine::Object& o = runtime.createObject(name, &digits);
    o.setLocalPosition({x, 0.0f, 0.0f});
    auto& digit = sprite(o, art.digits.front(), layout::kDigitSize, order::kDigits);
    // The top-centre pivot hangs each digit from the line at the parent's height.
    digit.pivot = layout::kDigitPivot;
    return digit;
  };
  // Two digits sit in the middle; one or three sit half a place off it.
  const float pitch = layout::kDigitPitch;
  auto& score = runtime.createObject("ScoreManager").addComponent<ScoreManagerScript>();
  // The places are -0.39, -0.13 and 0.13, so tens and units lie evenly about the middle.
  score.Hundreds = place("Hundreds", -1.5f * pitch);
  score.Tens = place("Tens", -0.5f * pitch);
  score.Units = place("Units", 0.5f * pitch);
  // The script gets the full digit set; the three renderers start out showing its first picture.
  score.numberSprites = art.digits;
}

}  // namespace flappy_world
