#include "app/headless/Cli.h"

int main(int argc, char** argv) {
  return upmerge::app::RunMain(argc, argv, nullptr);
}
