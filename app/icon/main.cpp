// The icon writer, a build tool: paints the game's icon at the given sizes and writes each as a
// PNG file. Usage: upmerge_icon SIZE FILE.png [SIZE FILE.png ...]
#include <SDL.h>

#include <cstdio>
#include <string>

#include "app/render/AppIcon.h"
#include "app/render/IconCommand.h"
#include "app/render/Offscreen.h"
#include "app/render/SpriteSurface.h"

namespace {

bool WriteIcon(int size, const std::string& path) {
  SDL_Surface* surface = upmerge::render::ToSurface(upmerge::render::PaintAppIcon(size));
  std::string error = "out of memory";
  const bool ok = surface && upmerge::render::WritePng(surface, path, error);
  SDL_FreeSurface(surface);
  if (!ok) std::fprintf(stderr, "upmerge_icon: %s\n", error.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  return upmerge::render::RunIconCommand("upmerge_icon", argc, argv, WriteIcon);
}
