#!/usr/bin/env bash
# Builds the game for the browser and serves it at http://127.0.0.1:8080/ (another port as the
# first argument) until stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"

packages=(cmake ninja-build nlohmann-json3-dev emscripten)
command -v node >/dev/null || packages+=(nodejs)
scripts/install-missing.sh "${packages[@]}"

export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web
exec node tests/web/server.js build/web "$port"
