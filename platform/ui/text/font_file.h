#pragma once

#include <string>

namespace engine::text {

// A face on disk: the font file and the face's index in it (a collection holds several).
struct FontFile {
  std::string path;
  int index = 0;
};

}  // namespace engine::text
