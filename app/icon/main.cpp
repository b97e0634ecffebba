// The icon writer, a build tool: paints the game's icon at the given sizes and writes each as a
// PNG file. Usage: upmerge_icon SIZE FILE.png [SIZE FILE.png ...]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/render/AppIcon.h"
#include "app/render/Offscreen.h"
#include "app/render/SpriteSurface.h"

namespace {

bool WriteIcon(const std::string& sizeText, const std::string& path) {
  char* end = nullptr;
  const long size = std::strtol(sizeText.c_str(), &end, 10);
  if (*end != '\0' || size < 1 || size > 4096) {
    std::fprintf(stderr, "upmerge_icon: bad size '%s' (1 to 4096)\n", sizeText.c_str());
    return false;
  }
  SDL_Surface* surface =
      upmerge::render::ToSurface(upmerge::render::PaintAppIcon(static_cast<int>(size)));
  std::string error = "out of memory";
  const bool ok = surface && upmerge::render::WritePng(surface, path, error);
  SDL_FreeSurface(surface);
  if (!ok) std::fprintf(stderr, "upmerge_icon: %s\n", error.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: upmerge_icon SIZE FILE.png [SIZE FILE.png ...]\n");
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!WriteIcon(argv[i], argv[i + 1])) return 1;
  }
  return 0;
}
