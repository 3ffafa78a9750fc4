/*
 * Decodes an image through stb_image, whose implementation is compiled here, and samples it in
 * canvas coordinates.
 */
#include "tests/support/png_picture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>

namespace testing_support {

glm::vec3 Picture::at(glm::vec2 canvas) const {
  const int x = std::clamp(static_cast<int>(canvas.x), 0, width - 1);
  // Rows are stored from the top, so in a picture 100 high canvas y 0 reads row 99. Points outside
  // take the nearest edge pixel.
  const int y = std::clamp(height - 1 - static_cast<int>(canvas.y), 0, height - 1);
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
}

Picture readPicture(const std::string& path) {
  Picture picture;
  int channels = 0;
  // Asking for 4 channels makes each pixel four bytes whatever the file holds.
  stbi_uc* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
  if (!data) return picture;
  picture.rgba.assign(data,
                      data + static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
  stbi_image_free(data);
  return picture;
}

float lightness(glm::vec3 c) { return glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f)); }

}  // namespace testing_support
