#include "platform/render/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <string>

#include "platform/core/log.h"

namespace engine {

bool writePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    log::error("screenshot: no picture to write");
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    log::error("screenshot: could not write " + path.string());
    return false;
  }
  return true;
}

}  // namespace engine
