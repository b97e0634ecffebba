#!/usr/bin/env bash
# Builds the game for the browser, installing what is missing first: the release page in
# build/web-release/ (the folder to copy to a static host) and the test page, which alone has
# the test hooks, in build/web/. Arguments go to CMake's configure step (-DUPMERGE_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

# Node may come from elsewhere than Debian (it need not be its package).
packages=(cmake ninja-build nlohmann-json3-dev emscripten binaryen zopfli)
command -v node >/dev/null || packages+=(nodejs)
scripts/install-missing.sh "${packages[@]}"

# Emscripten's tools run on node and need its Debian modules.
export NODE_PATH=/usr/share/nodejs
echo "Configuring build/web (emscripten)"
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DUPMERGE_WEB_RELEASE_DIR="$PWD/build/web-release" "$@" >/dev/null
cmake --build build/web -j "$(scripts/build-jobs.sh)"
