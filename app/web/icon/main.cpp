// The page's icon writer, a build tool run on node: paints the game's icon at the given sizes
// and writes each as raw pixels (four bytes a pixel, red, green, blue, alpha, rows from the
// top), which the page's packer (pack.js) turns into PNG files.
// Usage: upmerge_web_icon SIZE FILE [SIZE FILE ...]
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/render/AppIcon.h"
#include "app/render/IconCommand.h"

namespace {

bool WritePixels(int size, const std::string& path) {
  const std::vector<uint8_t> rgba = upmerge::render::PaintAppIcon(size).ToRgba();
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "upmerge_web_icon: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  return upmerge::render::RunIconCommand("upmerge_web_icon", argc, argv, WritePixels);
}
