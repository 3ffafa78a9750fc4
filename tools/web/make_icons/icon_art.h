#pragma once

#include "scenes/art/paint.h"

namespace make_icons {

// How an icon fills its square.
enum class Shape {
  Rounded,   // the picture in a rounded square, transparent corners: for launchers that show it as it is
  Maskable,  // the background to every edge and the picture inside the middle circle that any mask keeps
};

// The game's icon at `size` pixels square: the white ball over the top ring of the tower, in the
// first level's colours on the game's background gradient.
paint::Canvas paintIcon(int size, Shape shape);

}  // namespace make_icons
