#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
echo "Configuring build/release"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DUPMERGE_TESTS=OFF \
  -DUPMERGE_BENCH=OFF >/dev/null
cmake --build build/release --target upmerge -j "$(scripts/build-jobs.sh)"
exec build/release/app/upmerge "$@"
