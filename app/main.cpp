#include "app/headless/Cli.h"
#include "app/render/PngScreenshotter.h"

int main(int argc, char** argv) {
  upmerge::render::PngScreenshotter shots;
  return upmerge::app::RunMain(argc, argv, &shots);
}
