// Draws the web app's icons into the folder given: icon-192.png, icon-512.png and
// icon-maskable-512.png.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/render/png_file.h"
#include "tools/web/make_icons/icon_art.h"

// Exit status 2 means a wrong argument count, 1 means a folder or file that could not be made, and
// 0 means all three icons were written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // With an error code passed in, a failure is reported here instead of thrown; a folder that
  // already exists is not an error, so the tool can be run again.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "make_icons: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  struct Icon {
    const char* file;
    int size;
    make_icons::Shape shape;
  };
  for (const Icon& icon :
       {Icon{"icon-192.png", 192, make_icons::Shape::Rounded}, Icon{"icon-512.png", 512, make_icons::Shape::Rounded},
        Icon{"icon-maskable-512.png", 512, make_icons::Shape::Maskable}}) {
    const engine::PicturePtr picture = make_icons::paintIcon(icon.size, icon.shape).picture();
    const std::filesystem::path path = folder / icon.file;
    // The first failed write ends the run, so icons earlier in the list stay on disk and later
    // ones are not drawn.
    if (!engine::writePng(path, picture->width, picture->height, picture->rgba)) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s %dx%d\n", path.c_str(), picture->width, picture->height);
  }
  return 0;
}
